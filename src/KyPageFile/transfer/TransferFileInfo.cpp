#include "transfer/TransferFileInfo.h"

#include <QCoreApplication>

namespace KyTransfer {

QString stateText(KyTransferState state)
{
    // One context for every state text, so a text reads alike wherever it is shown.
    static const char *const texts[] = {
        "",
        QT_TRANSLATE_NOOP("KyTransfer", "waiting"),
        QT_TRANSLATE_NOOP("KyTransfer", "uploading"),
        QT_TRANSLATE_NOOP("KyTransfer", "paused"),
        QT_TRANSLATE_NOOP("KyTransfer", "copying"),
        QT_TRANSLATE_NOOP("KyTransfer", "failed"),
        QT_TRANSLATE_NOOP("KyTransfer", "wait cancel"),
        QT_TRANSLATE_NOOP("KyTransfer", "Generate an image"),
        QT_TRANSLATE_NOOP("KyTransfer", "Burning Project"),
        QT_TRANSLATE_NOOP("KyTransfer", "Writing Lead-In"),
        QT_TRANSLATE_NOOP("KyTransfer", "Writing Lead-Out"),
        QT_TRANSLATE_NOOP("KyTransfer", "Writing pregap"),
        QT_TRANSLATE_NOOP("KyTransfer", "Closing track"),
        QT_TRANSLATE_NOOP("KyTransfer", "Closing session"),
        QT_TRANSLATE_NOOP("KyTransfer", "Formatting"),
        QT_TRANSLATE_NOOP("KyTransfer", "Burning completed"),
    };
    const int i = int(state);
    if (i <= 0 || i >= int(std::size(texts)))
        return {};
    return QCoreApplication::translate("KyTransfer", texts[i]);
}

KyTransferState discStep(const QString &step, int status)
{
    if (step == QLatin1String("iso"))
        return KyTransferState::GenerateImage;
    if (step == QLatin1String("end"))
        return KyTransferState::BurningCompleted;
    if (step != QLatin1String("write"))
        return KyTransferState::None;
    static const struct
    {
        int status;
        KyTransferState state;
    } steps[] = {
        {3, KyTransferState::BurningProject},
        {4, KyTransferState::WritingLeadIn},
        {5, KyTransferState::WritingLeadOut},
        {8, KyTransferState::WritingPregap},
        {9, KyTransferState::ClosingTrack},
        {10, KyTransferState::ClosingSession},
        {11, KyTransferState::Formatting},
    };
    for (const auto &s : steps) {
        if (s.status == status)
            return s.state;
    }
    return KyTransferState::None;
}

} // namespace KyTransfer
