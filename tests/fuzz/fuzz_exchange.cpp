// Whatever the radio answers, a read or a write ends with a result, never hangs, and a
// failure always has a message to show. The input steers the radio frame by frame: a
// control byte below 0x80 lets the virtual radio answer properly (so runs reach deep into
// the transfer), 0xFF is a line error, anything else answers with the next few input
// bytes instead.
#include "link/linkresult.h"
#include "link/readexchange.h"
#include "link/writeexchange.h"
#include "scriptedlink.h"

#include "model/catalogue.h"
#include "model/imagedefaults.h"

#include <cstdlib>
#include <memory>

namespace {

class Input {
public:
    Input(const quint8* data, size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    quint8 next() { return empty() ? 0 : data_[at_++]; }

private:
    const quint8* data_;
    size_t size_;
    size_t at_ = 0;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const quint8* data, size_t size) {
    if (size == 0) return 0;
    Input input(data, size);
    const quint8 setup = input.next();
    const Catalogue& catalogue = Catalogue::builtIn();
    RadioData radio;
    radio.model = catalogue.firstModel();
    buildNewImage(radio, QDateTime(QDate(2024, 1, 1), QTime(0, 0)));

    const LinkSettings settings{QStringLiteral("COM3"), catalogue.baudRate(), {}};
    std::unique_ptr<Exchange> exchange;
    if (setup & 1)
        exchange = std::make_unique<WriteExchange>(radio, settings);
    else
        exchange = std::make_unique<ReadExchange>(catalogue.models(), settings);
    RadioResponder responder(radio.image, {});
    const ScriptedLink::Radio proper = radioOf(responder);

    ScriptedLink link(*exchange);
    link.byteByByte = setup & 2;
    link.drains = !(setup & 4);
    link.radio = [&](const QByteArray& frame, qint64 now) {
        const ScriptedLink::Answer right = proper(frame, now);
        if (input.empty()) return right;
        const quint8 control = input.next();
        if (control < 0x80) return right;
        ScriptedLink::Answer answer;
        if (control == 0xFF) {
            answer.lineError = true;
            return answer;
        }
        for (int i = 0; i < (control & 0x1F) && !input.empty(); ++i)
            answer.bytes.append(char(input.next()));
        return answer;
    };
    link.start();
    link.run();
    if (!link.result || exchange->isRunning()) std::abort();
    const LinkResult& result = *link.result;
    if (!result.ok() && linkResultText(Language(), result).isEmpty()) std::abort();
    if (result.kind == LinkResult::TransferTimeout &&
        (result.block < 1 || result.block > result.blocks))
        std::abort();
    return 0;
}
