#pragma once

#include <QSpinBox>

// The channel number of the channel edit window. Any typed number is taken and brought
// into range when the user leaves the field or presses Enter: 20 on a 16-channel radio
// is channel 16, 0 is channel 1.
class ChannelSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit ChannelSpin(QWidget* parent = nullptr);

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
