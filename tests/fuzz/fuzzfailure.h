#pragma once

#include <cstddef>
#include <cstdint>

// Keeps the input that makes a fuzz target fail: an abort, a crash or a sanitizer report
// saves the input then running as <prefix>crash-<hash> (named after its content, so the
// same failure saves to the same file) and says where, before the process ends as the
// failure would end it.
void saveFailingInputs();
// "./" until told otherwise; false when the prefix is too long to keep.
bool setArtifactPrefix(const char* prefix);
// The input the target is given now; none between inputs.
void setRunningInput(const std::uint8_t* data, std::size_t size);
