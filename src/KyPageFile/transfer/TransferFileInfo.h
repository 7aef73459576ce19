#pragma once

#include <QJsonObject>
#include <QString>

// What a transfer row is doing. Held as a code; the text shown comes from stateText.
enum class KyTransferState {
    None, // a disc step without a text
    Waiting,
    Uploading,
    Paused,
    Copying,
    Failed,
    WaitCancel,
    GenerateImage,
    BurningProject,
    WritingLeadIn,
    WritingLeadOut,
    WritingPregap,
    ClosingTrack,
    ClosingSession,
    Formatting,
    BurningCompleted,
};

namespace KyTransfer {
// The translated text of a state (empty for None).
QString stateText(KyTransferState state);
// The state of a disc "progress" notification: its "step" and the integer part of "status".
KyTransferState discStep(const QString &step, int status);
} // namespace KyTransfer

// One task of an upload or copy list.
struct TransferFileInfo
{
    QString target = QStringLiteral("ZYPT");
    QString path;
    QString type;
    QString name;
    KyTransferState state = KyTransferState::None;
    double dVal = 0;
    QString uploadId;
    QString md5;
    qint32 chunkSize = 1048576;
    qint32 index = 1;
    qint64 byte_count = 0;
    qint64 byte_uploaded = 0;
    QString spare;
    QString toPath;
    QString ctrlType;
    QJsonObject data;
};
