/*
 * Fills the shared All state at start-up, then applies the first listed model and takes the band
 * limits from its band text when that text parses.
 */
#include "core.h"

#include "valuecodecs.h"

void TCore::StartUp(const QString& programDir) {
    All.ProgramDir = programDir;
    All.OnlineTest = false;
    All.NewPasswordInUse = false;
    All.ReceiveInhibit = true;
    RegisterBands(FrqList);
    ModelBootstrap(MacList, All);
}

void TCore::ApplyFirstModel() {
    const TMacType* first = MacList.Item(0);
    // With an empty model list nothing is applied and the band limits stay as they were.
    if (!first) return;
    ApplyModel(first->Code, 0, false);
    if (const auto limits = ParseBandText(All.BandText)) {
        All.BandLower = limits->lower;
        All.BandUpper = limits->upper;
    }
}
