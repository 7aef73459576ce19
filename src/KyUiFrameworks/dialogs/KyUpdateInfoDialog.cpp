#include "dialogs/KyUpdateInfoDialog.h"
#include "theme/KyTheme.h"

#include "scaling/KyScaling.h"
#include "theme/KySvg.h"

#include <QEvent>
#include <QJsonArray>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QtDebug>

namespace {
const char *const ParagraphHead
    = "<p style=\" margin-top:0px; margin-bottom:%4px; margin-left:0px; margin-right:0px; -qt-block-indent:0; "
      "text-indent:0px;\"><span style=\" font-size:%1px; color:%2;\">%3</span></p>";

QString paragraph(const QString &text, const char *color, int marginBottom)
{
    // One call fills every marker, so a "%2" in the notes is not taken for one.
    QString html = QString::fromLatin1(ParagraphHead)
                       .arg(QString::number(16), QLatin1String(color), text, QString::number(marginBottom));
    // Qt drops a paragraph with no text unless it is marked empty; a blank line of the notes stays.
    if (text.isEmpty())
        html.replace(QLatin1String("<p style=\""), QLatin1String("<p style=\"-qt-paragraph-type:empty;"));
    return html;
}

QString componentName(const QString &name)
{
    if (name == QLatin1String("rootfs"))
        return KyUpdateInfoDialog::tr("System");
    if (name == QLatin1String("app"))
        return KyUpdateInfoDialog::tr("App");
    if (name == QLatin1String("audio"))
        return KyUpdateInfoDialog::tr("Audio");
    if (name == QLatin1String("resource"))
        return KyUpdateInfoDialog::tr("Resource");
    if (name == QLatin1String("mcu"))
        return KyUpdateInfoDialog::tr("MCU");
    return {};
}

QString stateText(const QString &state)
{
    // Source texts only; translated at each lookup so the language in force is used.
    static const QHash<QString, const char *> texts{
        {QStringLiteral("start"), QT_TRANSLATE_NOOP("QObject", "Start updating")},
        {QStringLiteral("download"), QT_TRANSLATE_NOOP("QObject", "Downloading")},
        {QStringLiteral("check"), QT_TRANSLATE_NOOP("QObject", "In check")},
        {QStringLiteral("update"), QT_TRANSLATE_NOOP("QObject", "Updating")},
        {QStringLiteral("error"), QT_TRANSLATE_NOOP("QObject", "Update failed, try again later")},
        {QStringLiteral("cancel"), QT_TRANSLATE_NOOP("QObject", "Update has been cancelled")},
        {QStringLiteral("success"), QT_TRANSLATE_NOOP("QObject", "Successful update about to reboot")},
    };
    const char *text = texts.value(state, nullptr);
    return text ? QObject::tr(text) : QStringLiteral("unknown state");
}
} // namespace

KyUpdateInfoDialog::KyUpdateInfoDialog(QWidget *parent) : QDialog(parent), m_spinner(new QTimer(this))
{
    buildForm();
    setWindowModality(Qt::WindowModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(pbOk, &QPushButton::clicked, this, &KyUpdateInfoDialog::start);
    connect(pbCancel, &QPushButton::clicked, this, &KyUpdateInfoDialog::onCancelClicked);
    connect(pbClose, &QPushButton::clicked, this, &KyUpdateInfoDialog::on_pbClose_clicked);
    connect(progressBar, &QProgressBar::valueChanged, this, [this](int v) { lbProgress->setText(progressText(v)); });
    m_spinner->setInterval(40);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        m_angle = (m_angle + 10) % 360;
        lbDoing->update();
    });
    lbDoing->installEventFilter(this);
    changeMode(Info, true);
    KyScaling::apply(this);
}

QString KyUpdateInfoDialog::progressText(int v)
{
    QString digits = QString::number(v);
    if (v >= 10)
        digits.insert(digits.size() - 1, QLatin1Char('.'));
    else
        digits.prepend(QStringLiteral("0."));
    return QStringLiteral("%1%").arg(digits);
}

bool KyUpdateInfoDialog::isSpinning() const
{
    return m_spinner->isActive();
}

void KyUpdateInfoDialog::changeMode(Mode mode, bool force)
{
    qDebug() << "KyUpdateInfoDialog::changeMode" << mode << m_mode;
    if (mode == m_mode && !force)
        return;
    stackedWidget->setCurrentIndex(mode == Progress ? 1 : 0);
    wdForceClose->setVisible(mode == Progress);
    pbOk->setVisible(mode == Info);
    pbCancel->setEnabled(mode == Info);
    m_mode = mode;
    if (mode == Progress)
        m_spinner->start();
    else
        m_spinner->stop();
}

void KyUpdateInfoDialog::resetProgress()
{
    lbCount->clear();
    lbProgressTip->clear();
    lbProgress->setText(QStringLiteral("0%"));
    progressBar->setValue(0);
    pbCancel->setText(tr("Cancel"));
}

QString KyUpdateInfoDialog::releaseNotesHtml(const QJsonArray &log)
{
    QString html = QStringLiteral(
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
        "<html><head><meta name=\"qrichtext\" content=\"1\" /><meta charset=\"utf-8\" /><style "
        "type=\"text/css\">\np, li { white-space: pre-wrap; }\n</style></head><body>");
    for (const QJsonValue &entry : log) {
        const QJsonObject o = entry.toObject();
        // Release notes and versions come from outside: escaped, never markup.
        const QString heading
            = QStringLiteral("%1 (%2 -> %3)")
                  .arg(componentName(o.value(QLatin1String("name")).toString()),
                      o.value(QLatin1String("version")).toString(), o.value(QLatin1String("latest")).toString());
        html += paragraph(heading.toHtmlEscaped(), Theme::Color::NoteHeading, 10);
        const QStringList parts = o.value(QLatin1String("log")).toString().split(QStringLiteral("\\n"));
        for (const QString &part : parts)
            html += paragraph(part.toHtmlEscaped(), Theme::Color::TextSoft, 0);
        html += QStringLiteral("<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
                               "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>");
    }
    return html + QStringLiteral("</body></html>");
}

void KyUpdateInfoDialog::parseUpdateInfo(const QJsonObject &data)
{
    const QString func = data.value(QLatin1String("func")).toString();
    if (func == QLatin1String("check_result")) {
        changeMode(Info, false);
        textEdit->setHtml(releaseNotesHtml(data.value(QLatin1String("log")).toArray()));
    } else if (func == QLatin1String("update_state")) {
        changeMode(Progress, false);
        const QString st = data.value(QLatin1String("state")).toString();
        if (st == QLatin1String("start")) {
            m_state = Start;
        } else if (st == QLatin1String("download")) {
            m_state = Download;
            progressBar->setValue(int(data.value(QLatin1String("progress")).toDouble()));
            progressBar->repaint();
        } else if (st == QLatin1String("check")) {
            m_state = Check;
        } else if (st == QLatin1String("update")) {
            m_state = Update;
        } else if (st == QLatin1String("success")) {
            m_state = Success;
        } else if (st == QLatin1String("error") || st == QLatin1String("cancel")) {
            m_state = st == QLatin1String("error") ? Error : Cancel;
            resetProgress();
            reject();
            return;
        }
        pbCancel->setEnabled(st == QLatin1String("start") || st == QLatin1String("download"));
        lbProgressTip->setText(stateText(st));
        lbCount->setText(QStringLiteral("%1/%2")
                             .arg(int(data.value(QLatin1String("step")).toDouble()))
                             .arg(int(data.value(QLatin1String("count")).toDouble())));
    }
}

void KyUpdateInfoDialog::onCancelClicked()
{
    if (m_mode == Info) {
        reject();
    } else if (m_state == Start || m_state == Download) {
        Q_EMIT cancel();
        reject();
    }
}

void KyUpdateInfoDialog::on_pbClose_clicked()
{
    close();
}

bool KyUpdateInfoDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lbDoing && event->type() == QEvent::Paint) {
        QPainter painter(lbDoing);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        const QPointF c = QRectF(lbDoing->rect()).center();
        painter.translate(c);
        painter.rotate(m_angle);
        painter.translate(-c);
        KySvg::render(painter, QStringLiteral(":/KyUiFrameworks/icons/refresh.svg"), lbDoing->rect());
    }
    return QDialog::eventFilter(watched, event);
}

void KyUpdateInfoDialog::hideEvent(QHideEvent *event)
{
    m_spinner->stop();
    QDialog::hideEvent(event);
}
