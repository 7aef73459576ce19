/*
 * Shows a live room's QR code on a card over the host window, fetched anew at each showing.
 * setData stores the room's map, and showEvent then starts a chain of two requests on the shared
 * KyClassRecordHttpSession: the first answer brings the picture's address, the second the
 * picture's bytes. The session's signals reach whoever is connected, so the dialog connects for
 * each step, and m_pictureUrl tells its own download from others. setData has to come before the
 * showing, because the course id is read from the stored map at that moment.
 */
#include "Dialog/KyQrCodeDialog.h"

#include "HttpSession/KyClassRecordHttpSession.h"
#include "KyBaseStyleWidget.h"
#include "KyRemoteButtons.h"
#include "theme/KyLayout.h"
#include "theme/KyTheme.h"

#include <QDebug>
#include <QLabel>

KyQrCodeDialog::KyQrCodeDialog(QWidget *parent) : KyMaskWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyQrCodeDialog"));
    m_card = new KyBaseStyleWidget;
    m_card->setObjectName(QStringLiteral("WidgetQrCode"));
    m_card->setStyleSheet(Theme::sheet(u"#WidgetQrCode{background: @Panel;border-radius: 4px 4px 4px 4px;}"));
    // The side margins of 86 set below leave 462 - 2 * 86 = 290 px, exactly the width of the
    // square that holds the code; change these figures together.
    m_card->setFixedSize(462, 486);

    m_picture = new QLabel;
    m_picture->setObjectName(QStringLiteral("qrCodeLabel"));
    m_picture->setAlignment(Qt::AlignCenter);
    auto *square = new QWidget;
    square->setObjectName(QStringLiteral("WidgetQrCodeBG"));
    square->setAttribute(Qt::WA_StyledBackground);
    square->setFixedSize(290, 290);
    square->setStyleSheet(Theme::sheet(u"#WidgetQrCodeBG{background: @QrCodeBackground;border-radius: 4px;}"));
    // Without margins the label fills the whole 290 by 290 square. slotDownloadPic scales the
    // picture to the label's size, so a margin here would shrink the code.
    Column{Margins{0}, Spacing{0}, m_picture}.attachTo(square);

    auto *hint = new QLabel(tr("Scan QR code to add to live streaming room"));
    hint->setObjectName(QStringLiteral("qrCodeHint"));
    hint->setStyleSheet(Theme::sheet(u"font-size: 18px;color: @RemoteTextDim;"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);

    m_ok = new KyPushButton;
    m_ok->setObjectName(QStringLiteral("qrCodeOkButton"));
    m_ok->setColorType(9);
    m_ok->setFixedSize(200, 60);
    m_ok->setText(tr("I know"));

    Column{Margins{86, 40, 86, 20}, Spacing{20}, Aligned{square, Qt::AlignHCenter}, Space{17}, hint,
        Aligned{m_ok, Qt::AlignHCenter}}
        .attachTo(m_card);
    addContentWidget(m_card);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::close);
}

void KyQrCodeDialog::setData(const QString &text, const QVariantMap &roomMap)
{
    Q_UNUSED(text)
    const QString course = roomMap.value(QStringLiteral("courseid")).toString();
    // Another course: its code is not the one on show, nor the one being fetched.
    if (course != m_roomMap.value(QStringLiteral("courseid")).toString()) {
        m_picture->clear();
        m_pictureUrl.clear();
        disconnect(KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalDownloadPic, this,
            &KyQrCodeDialog::slotDownloadPic);
    }
    m_roomMap = roomMap;
}

void KyQrCodeDialog::showEvent(QShowEvent *event)
{
    KyMaskWidget::showEvent(event);
    getLivingQrCode();
}

void KyQrCodeDialog::getLivingQrCode()
{
    const QString courseId = m_roomMap.value(QStringLiteral("courseid")).toString();
    qInfo() << "getLivingQrCode" << courseId;
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    session->getLivingQrCodeId(courseId.toUtf8(), {});
    // Passed at each showing: without the unique connection, a second showing before the first
    // answer would run the slot twice for one answer.
    connect(session, &KyClassRecordHttpSession::signalLivingQrCodeId, this, &KyQrCodeDialog::slotLivingQrCodeId,
        Qt::UniqueConnection);
}

void KyQrCodeDialog::slotLivingQrCodeId(bool status, QString msg, QJsonObject data)
{
    Q_UNUSED(msg)
    KyClassRecordHttpSession *session = KyClassRecordHttpSession::getInstance();
    // A failed answer leaves m_pictureUrl and the label alone, so a code already fetched for this
    // course stays on show.
    if (status) {
        m_pictureUrl = data.value(QStringLiteral("qrCode")).toString();
        session->downloadPic(m_pictureUrl);
        connect(session, &KyClassRecordHttpSession::signalDownloadPic, this, &KyQrCodeDialog::slotDownloadPic,
            Qt::UniqueConnection);
    }
    disconnect(session, &KyClassRecordHttpSession::signalLivingQrCodeId, nullptr, nullptr);
}

void KyQrCodeDialog::slotDownloadPic(QString url, QByteArray data)
{
    // The signal carries each picture the session downloads, for whichever receiver. An answer for
    // another address returns before the disconnect below, so the dialog goes on waiting for its
    // own.
    if (m_pictureUrl.isEmpty() || url != m_pictureUrl)
        return;
    QPixmap picture;
    if (picture.loadFromData(data)) {
        // Scaled to the screen's own pixels, and enlarged without smoothing: a code blown up
        // by the screen's ratio, or smoothed on the way up, has blurred module edges.
        const qreal ratio = m_picture->devicePixelRatioF();
        const QSize target(qRound(m_picture->width() * ratio), qRound(m_picture->height() * ratio));
        const bool enlarging = picture.width() < target.width() && picture.height() < target.height();
        QPixmap shown = picture.scaled(
            target, Qt::KeepAspectRatio, enlarging ? Qt::FastTransformation : Qt::SmoothTransformation);
        // Makes the enlarged pixmap draw at the label's logical size. At a ratio of 1.5 the 290 px
        // label gives a target of 435 px; a 200 px code is enlarged to 435 with hard edges, a 600
        // px one is reduced smoothly, and both cover 290 logical pixels.
        shown.setDevicePixelRatio(ratio);
        m_picture->setPixmap(shown);
    }
    // Reached for unreadable data too, which leaves the label unchanged; the next address answer
    // connects again.
    disconnect(KyClassRecordHttpSession::getInstance(), &KyClassRecordHttpSession::signalDownloadPic, this,
        &KyQrCodeDialog::slotDownloadPic);
}
