#pragma once

#include <QValidator>
#include <functional>

// What a text field lets in, typed or pasted alike: characters the filter refuses are
// dropped, letters are raised to upper case where the field shows upper case, and a paste
// that would run past the field's capacity is cut to fit (what was there stays).
class CharacterFilter : public QValidator {
    Q_OBJECT
public:
    using Accept = std::function<bool(QChar)>;

    CharacterFilter(Accept accept, int capacity, bool upperCase, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;

private:
    Accept accept_;
    int capacity_;
    bool upperCase_;
};
