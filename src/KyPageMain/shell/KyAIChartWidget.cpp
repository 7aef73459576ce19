/*
 * Builds and feeds an overlay with a behaviour chart, head counts, subtitles and hot words. The
 * constructor builds the form, hides the panels and connects to the KyCoreIPC signals, which
 * switch between tip and data page and show or hide the detailed counts. Behaviour data and speech
 * results come in through two slots that write straight into the widgets, so the widgets
 * themselves hold the state; only m_partial is kept beside them, to tell whether the last subtitle
 * text is still provisional. setAIVisible chooses the panels, and slotAIVisible shows the overlay
 * and sets speech recognition to match.
 */
#include "shell/KyAIChartWidget.h"
#include "theme/KyTheme.h"

#include "charts/KyAIChartView.h"
#include "core/KyCoreIPC.h"
#include "link/KyController.h"
#include "theme/KyLayout.h"

#include <QJsonArray>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QTime>
#include <QtDebug>

namespace {
// Row i fills m_counts[i], so the order here is the order on screen. The head count must stay
// first, because the code that hides the details covers the labels 1 to 6 and leaves 0 alone. The
// captions are only marked for translation here; tr looks them up when the text is set.
const struct
{
    const char *key;
    const char *caption;
} Counts[] = {{"personcount_", QT_TRANSLATE_NOOP("KyAIChartWidget", "PersonCount")},
    {"backbody_", QT_TRANSLATE_NOOP("KyAIChartWidget", "BackBody")},
    {"banddown_", QT_TRANSLATE_NOOP("KyAIChartWidget", "BandDown")},
    {"handraise_", QT_TRANSLATE_NOOP("KyAIChartWidget", "HandRaise")},
    {"headdown_", QT_TRANSLATE_NOOP("KyAIChartWidget", "HeadDown")},
    {"headturn_", QT_TRANSLATE_NOOP("KyAIChartWidget", "HeadTurn")},
    {"stand_", QT_TRANSLATE_NOOP("KyAIChartWidget", "Stand")}};

// Accepts text only: "0.4" gives 0.4, a JSON number or a missing value gives 0.
double rate(const QJsonValue &v)
{
    return v.isString() ? v.toString().toDouble() : 0.0;
}

// Takes both forms, but only numbers are rounded: 12.6 gives 13, the text "12" gives 12, and the
// text "12.6" is no integer and gives 0.
int count(const QJsonValue &v)
{
    return v.isString() ? v.toString().toInt() : qRound(v.toDouble());
}

// Reads the value as milliseconds since midnight, so 3725000 gives 01:02:05. A full day wraps
// round to 00:00:00.
QString dayTime(int ms)
{
    return QTime(0, 0).addMSecs(ms).toString(QStringLiteral("hh:mm:ss"));
}
} // namespace

// Creates the widgets that the layout takes by pointer first, then nests them into one tree and
// attaches it to this widget. Must run before anything else in the constructor, as the members are
// null until then.
void KyAIChartWidget::buildForm()
{
    using namespace Layout;
    setObjectName(QStringLiteral("KyAIChartWidget"));
    QWidget *back = nullptr, *data = nullptr, *tip = nullptr, *left = nullptr, *right = nullptr, *speedRow = nullptr;
    QLabel *title = nullptr, *subtitleTitle = nullptr, *hotTitle = nullptr, *speed = nullptr, *avg = nullptr;
    // The object names count from 1 while the list counts from 0: lb1 is m_counts[0].
    for (int i = 0; i < 8; ++i) {
        auto *label = new QLabel;
        label->setObjectName(QStringLiteral("lb%1").arg(i + 1));
        label->setStyleSheet(QStringLiteral("font-size:16px;"));
        m_counts << label;
    }
    make(stackedWidget, "stackedWidget");
    make(wdView, "wdView");
    wdView->setMaximumHeight(300);
    // The order of the two pages matters: the tip page becomes index 0 and the data page index 1,
    // and the rest of the class switches and tests by these numbers.
    stackedWidget->addWidget(Layout::widget(tip, "pageTip", Theme::None,
        Column{Stretch{}, Aligned{label(lbTip, "lbTip", Theme::None), Qt::AlignCenter}, Stretch{}}));
    stackedWidget->addWidget(Layout::widget(data, "pageData", Theme::None,
        Column{Margins{20, 10, 20, 10},
            Row{Stretched{m_counts[0], 1}, Stretched{m_counts[1], 1}, Stretched{m_counts[2], 1},
                Stretched{m_counts[3], 1}},
            Row{Stretched{m_counts[4], 1}, Stretched{m_counts[5], 1}, Stretched{m_counts[6], 1},
                Stretched{m_counts[7], 1}},
            Stretched{wdView, 1}}));
    make(teSubtitle, "teSubtitle");
    make(teHotword, "teHotword");
    // Read-only stops typing but not the inserts that onAiAudioData makes through a text cursor.
    for (QTextEdit *edit : {teSubtitle, teHotword}) {
        edit->setReadOnly(true);
        edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        edit->setLineWrapMode(QTextEdit::WidgetWidth);
    }
    // Two halves of equal width. On the left the behaviour box keeps a height of 440 with a
    // stretch under it; on the right subtitles and hot words share the height 3 to 1.
    Row{Layout::widget(back, "wdBack", Theme::None,
            Row{Spacing{20},
                Stretched{Layout::widget(left, "aiLeft", Theme::None,
                              Column{fixedHeight(Layout::widget(wdAI, "wdAI", Theme::None,
                                                     Column{Margins{20, 10, 20, 10},
                                                         label(title, "label_3", Theme::None, tr("行为分析")),
                                                         Stretched{stackedWidget, 1}}),
                                         440),
                                  Stretch{}}),
                    1},
                Stretched{
                    Layout::widget(right, "aiRight", Theme::None,
                        Column{
                            Stretched{
                                Layout::widget(wdSubtitle, "wdSubtitle", Theme::None,
                                    Column{Margins{20, 10, 20, 10},
                                        label(subtitleTitle, "label_2", Theme::None, tr("实时字幕")),
                                        fixedHeight(
                                            Layout::widget(speedRow, "speedRow", Theme::None,
                                                Row{label(speed, "label_4", Theme::None, tr("语速: ")),
                                                    label(speedLabel, "speedLabel", Theme::None, QStringLiteral("0")),
                                                    label(avg, "label_6", Theme::None, tr("  平均语速:")),
                                                    label(avgLabel, "avgLabel", Theme::None, QStringLiteral("0")),
                                                    Stretch{}}),
                                            38),
                                        Stretched{teSubtitle, 1}}),
                                3},
                            Stretched{
                                Layout::widget(wdHotWord, "wdHotWord", Theme::None,
                                    Column{Margins{20, 10, 20, 10}, label(hotTitle, "label", Theme::None, tr("高频词")),
                                        Stretched{teHotword, 1}}),
                                1}}),
                    1}})}
        .attachTo(this);
    setStyleSheet(Theme::sheet(
        QStringLiteral("#wdBack,#aiLeft,#aiRight,#speedRow,#pageTip,#pageData,#stackedWidget{background:transparent;}\n"
                       "#wdAI,#wdSubtitle,#wdHotWord{border:none;background:@VideoShade;}\n"
                       "QLabel{color:@Text;font-size:26px;}\n#lbTip{font-size:22px;}\n"
                       "#teSubtitle{font-size:18px;color:@Text;background:transparent;border:none;}\n"
                       "#teHotword{font-size:20px;color:@Text;background:transparent;border:none;}\n"
                       "QScrollBar:vertical{width:4px;background:transparent;border:none;}\n"
                       "QScrollBar::handle:vertical{background:@ScrollHandleSoft;border-radius:2px;min-height:60px;}\n"
                       "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}")));
    // The sheet above gives each QLabel 26px. A widget's own sheet wins over that of an ancestor,
    // which keeps the count labels at 16px.
    for (int i = 0; i < 8; ++i)
        m_counts[i]->setStyleSheet(QStringLiteral("font-size:16px;"));
}

KyAIChartWidget::KyAIChartWidget(QWidget *parent) : QWidget(parent)
{
    buildForm();
    // Also covers the child widgets, so the subtitles cannot be scrolled by hand and onAiAudioData
    // has to keep the newest line in view.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // An empty object writes the captions with zero counts, so the labels are not blank before the
    // first data. It also adds one set of zeros to the chart.
    onBehaviorData({});
    // The panels stay hidden until setAIVisible asks for them.
    wdAI->hide();
    wdSubtitle->hide();
    wdHotWord->hide();
    for (int i = 1; i <= 6; ++i)
        m_counts[i]->hide();
    stackedWidget->setCurrentIndex(1);
    KyCoreIPC *core = KyCoreIPC::instance();
    // The tip names the first condition that fails, in the order analysis, video source, feed.
    connect(core, &KyCoreIPC::sgnlAIStateChanged, this, [this](bool enable, bool videoEnable, bool videoAvailable) {
        if (enable && videoEnable && videoAvailable) {
            stackedWidget->setCurrentIndex(1);
            return;
        }
        stackedWidget->setCurrentIndex(0);
        lbTip->setText(!enable ? QObject::tr("Behavioral analysis has been turned off")
                : !videoEnable ? QObject::tr("Video source is not enabled")
                               : QObject::tr("No video feed"));
    });
    connect(core, &KyCoreIPC::sgnlParamChanged, this, [this](PageType, KyCoreIPCDef::Param param) {
        if (int(param) != 22)
            return;
        // The signal only tells that the parameter changed; the current value is read from the
        // core.
        const bool visible = KyCoreIPC::instance()->aiNumberVisible();
        for (int i = 1; i <= 6; ++i)
            m_counts[i]->setVisible(visible);
    });
}

// Adds one point per rate to the chart and rewrites the seven counts. Keys missing from the object
// count as 0, and the eighth label is left without text.
void KyAIChartWidget::onBehaviorData(const QJsonObject &json)
{
    wdView->appendValues({rate(json.value(QLatin1String("participation_"))),
        rate(json.value(QLatin1String("activity_"))), rate(json.value(QLatin1String("headuprate_")))});
    for (int i = 0; i < 7; ++i)
        m_counts[i]->setText(QStringLiteral("%1: %2%3")
                                 .arg(tr(Counts[i].caption))
                                 .arg(count(json.value(QLatin1String(Counts[i].key))))
                                 .arg(tr("person")));
}

// Adds a speech result to the subtitles. Provisional pieces are appended one after another to the
// last line; the final result then replaces that line with the full text and its times, and
// refreshes hot words and speeds.
void KyAIChartWidget::onAiAudioData(const QJsonObject &obj)
{
    // textCursor returns a copy, so moves made here take effect only through setTextCursor at the
    // end. That call left the cursor at the end of the text, where the next piece has to go.
    QTextCursor cursor = teSubtitle->textCursor();
    const QString text = obj.value(QLatin1String("text")).toString();
    if (obj.value(QLatin1String("isfinal")).toInt() != 1) {
        m_partial = true;
        cursor.insertText(text);
    } else {
        if (m_partial) {
            // This selection also takes in the separator before the block. After lines "A" and a
            // provisional "he", the removal leaves the cursor at the end of "A".
            cursor.select(QTextCursor::BlockUnderCursor);
            cursor.removeSelectedText();
        }
        const int role = obj.value(QLatin1String("role")).toInt();
        const QString prefix = role == 1 ? tr("teacher") + QStringLiteral(": ")
            : role == 2                  ? tr("student") + QStringLiteral(": ")
                                         : QString();
        // With role 1, 65000 to 69000 ms gives "teacher: 00:01:05-00:01:09 " and then the text.
        // Any role but 1 and 2 gets no prefix.
        const QString line = prefix + dayTime(obj.value(QLatin1String("time_start")).toInt()) + QLatin1Char('-')
            + dayTime(obj.value(QLatin1String("time_end")).toInt()) + QLatin1Char(' ') + text;
        // Puts back the line break removed with the provisional text; without it the final line
        // would be glued to the one before. When the provisional text was the only line, the
        // document is now empty and needs no break.
        if (m_partial && !teSubtitle->document()->isEmpty() && !cursor.block().text().isEmpty())
            cursor.insertBlock();
        // The newline opens an empty block, so the next result starts on a line of its own.
        cursor.insertText(line + QLatin1Char('\n'));
        m_partial = false;
        QString words;
        for (const QJsonValue &w : obj.value(QLatin1String("hotwords")).toArray())
            words += w.toObject().value(QLatin1String("name")).toString() + QLatin1Char(' ');
        // Replaces the whole text, so a final result without hot words empties the box.
        teHotword->setPlainText(words);
        speedLabel->setText(QString::number(obj.value(QLatin1String("speed")).toInt()));
        avgLabel->setText(QString::number(obj.value(QLatin1String("avgSpeed")).toInt()));
    }
    cursor.movePosition(QTextCursor::End);
    teSubtitle->setTextCursor(cursor);
}

// Selects by number: 0 is the behaviour box, 1 the subtitles together with the hot words; other
// values change nothing. Hiding the second group also clears it, so it starts empty when shown
// again.
void KyAIChartWidget::setAIVisible(int which, bool visible)
{
    qDebug() << "KyAIChartWidget::setAIVisible" << which << visible;
    if (which == 0) {
        wdAI->setVisible(visible);
    } else if (which == 1) {
        wdSubtitle->setVisible(visible);
        wdHotWord->setVisible(visible);
        if (!visible)
            clear();
    }
}

void KyAIChartWidget::slotAIVisible(bool drop, bool changeAsrState)
{
    // isHidden tells whether a panel itself was hidden, even while the whole overlay is off
    // screen. isVisible would give false then, and recognition would be set wrongly.
    const bool panels = !wdSubtitle->isHidden() || !wdHotWord->isHidden();
    qDebug() << "KyAIChartWidget::slotAIVisible" << panels;
    setVisible(drop);
    // Recognition follows the two speech panels and not drop; the behaviour box does not count.
    // With changeAsrState false it is left as it is.
    if (changeAsrState)
        KyController::instance()->setASREnable(panels);
}

// Resets what speech results have written. Chart and counts stay, and so does m_partial: the next
// final result then finds an empty document and adds no line break.
void KyAIChartWidget::clear()
{
    qDebug() << "KyAIChartWidget::clear";
    teSubtitle->clear();
    speedLabel->setText(QStringLiteral("0"));
    avgLabel->setText(QStringLiteral("0"));
    teHotword->clear();
}

QString KyAIChartWidget::countText(int index) const
{
    // value gives a null pointer for an index out of range, which becomes an empty text.
    return m_counts.value(index) ? m_counts.value(index)->text() : QString();
}

QString KyAIChartWidget::subtitles() const
{
    return teSubtitle->toPlainText();
}

QString KyAIChartWidget::hotWords() const
{
    return teHotword->toPlainText();
}

bool KyAIChartWidget::isDataPage() const
{
    return stackedWidget->currentIndex() == 1;
}

// Gives the last tip set, even while the data page is showing.
QString KyAIChartWidget::tipText() const
{
    return lbTip->text();
}
