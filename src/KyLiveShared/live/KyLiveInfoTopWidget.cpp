/*
 * Shows the title, speaker and time span of a broadcast in a frameless popup. The constructor
 * builds three caption and value rows and settles the caption widths once; setTitleInfo then fills
 * the values from a JSON object. The text getters read the labels, so they return what is
 * displayed, with the title already shortened. As a Qt::Popup the window closes on a click outside
 * it, and hideEvent reports each hiding through hideWidget.
 */
#include "live/KyLiveInfoTopWidget.h"

#include "link/KyController.h"
#include "theme/KyElide.h"
#include "theme/KyLayout.h"

#include <QApplication>
#include <QFontMetrics>
#include <QtDebug>

namespace {
// The value has the only stretch in the row, so it takes all the width that the indent of 20 and
// the fixed caption leave.
Layout::Row infoRow(QLabel *&caption, const char *captionName, int captionWidth, const QString &text, QLabel *&value,
    const char *valueName)
{
    using namespace Layout;
    return Row{Spacer{20, 20, QSizePolicy::Fixed, QSizePolicy::Fixed},
        fixedWidth(Layout::label(caption, captionName, Theme::None, text), captionWidth),
        Stretched{Layout::label(value, valueName, Theme::None), 1}};
}
} // namespace

KyLiveInfoTopWidget::KyLiveInfoTopWidget(QWidget *parent) : QWidget(parent)
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyLiveInfoTopWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(420, 170);
    Column{Margins{0},
        Layout::widget(widget, "widget", Theme::None,
            Column{Name{"verticalLayout_2"},
                infoRow(titleLabel, "titleLabel", 50, tr("标题："), titleLabel_2, "titleLabel_2"),
                infoRow(teacherLabel, "teacherLabel", 90, tr("主讲老师："), teacherLabel_2, "teacherLabel_2"),
                infoRow(timeLabel, "timeLabel", 50, tr("时间："), timeLabel_2, "timeLabel_2")})}
        .attachTo(this);
    widget->setStyleSheet(Theme::sheet(u"#widget{background:@Panel;border-radius:4px;border:2px solid @PanelBorder;}"
                                       u"QLabel{font-size:20px;color:@Text;}"));
    // Without this the window would fill the corners outside the panel's rounded border.
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The bit with value 2 selects another speaker caption. The text has to be set before the loop
    // below, which measures it.
    if (KyController::instance()->customModel() & 2)
        teacherLabel->setText(QObject::tr("live_speaker"));
    // A caption keeps its width unless its text, in this language, and a gap before the value
    // need more.
    for (QLabel *caption : {titleLabel, teacherLabel, timeLabel}) {
        // The sheet's 20px font applies only once the label is polished; measured earlier, the
        // width would be that of another font.
        caption->ensurePolished();
        const int needed = caption->fontMetrics().horizontalAdvance(caption->text()) + 8;
        // The minimum is the width infoRow fixed. From 50, a text 60 wide widens the caption to
        // 68, while one 40 wide needs 48 and leaves it at 50.
        caption->setFixedWidth(qMax(caption->minimumWidth(), needed));
    }
}

// Each step acts only on exactly three parts: YYYY-05-06 10:20:30 first becomes 05-06 10:20:30,
// then 05-06 10:20. Text of another form, such as 10:20 or an empty string, passes through
// unchanged.
QString KyLiveInfoTopWidget::shortTime(const QString &text)
{
    QString result = text;
    QStringList parts = result.split(QLatin1Char('-'));
    if (parts.size() == 3)
        result = parts[1] + QLatin1Char('-') + parts[2];
    parts = result.split(QLatin1Char(':'));
    if (parts.size() == 3)
        result = parts[0] + QLatin1Char(':') + parts[1];
    return result;
}

void KyLiveInfoTopWidget::setTitleInfo(QJsonObject data, bool course)
{
    // This font is used only to measure the title against the limit of 400. A scale of 1.5 gives
    // 36 pixels; if appScale is not set it reads as 0 and the size falls back to 24.
    QFont font = QApplication::font();
    font.setPixelSize(
        int(24 * qApp->property("appScale").toDouble()) > 0 ? int(24 * qApp->property("appScale").toDouble()) : 24);
    const auto text = [&](const char *key) { return data.value(QLatin1String(key)).toString(); };
    const QString title
        = KyElide::text(QFontMetrics(font), text(course ? "courseName" : "liveName"), Qt::ElideRight, 400);
    // A missing key reads as an empty string, so it shows the dashes just as an empty name does.
    QString speaker = text(course ? "lecturerName" : "teacher");
    if (speaker.isEmpty())
        speaker = QStringLiteral("--");
    const QString time = shortTime(text(course ? "teachStime" : "startTime")) + QStringLiteral(" - ")
        + shortTime(text(course ? "teachEtime" : "endTime"));
    qDebug() << "data ================" << data;
    titleLabel_2->setText(title);
    teacherLabel_2->setText(speaker);
    timeLabel_2->setText(time);
}

QString KyLiveInfoTopWidget::titleText() const
{
    return titleLabel_2->text();
}

QString KyLiveInfoTopWidget::speakerText() const
{
    return teacherLabel_2->text();
}

QString KyLiveInfoTopWidget::timeText() const
{
    return timeLabel_2->text();
}

void KyLiveInfoTopWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    Q_EMIT hideWidget();
}
