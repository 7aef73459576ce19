/*
 * Prepares widgets for tests, waits on the event loop, and reports layout or style problems as
 * text, where an empty result means that none was found. clippedTexts() walks a widget tree and
 * leaves each label to clipped(), but measures check boxes and radio buttons itself.
 * UnknownColours works apart from these, through a message handler that fills a list shared at
 * file level.
 */
#include "KyTestSupport.h"
#include "KyTranslators.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

namespace KyTest {

bool useLanguage(const QString &language)
{
    return KyTranslators::install(language);
}

QString screenshot(QWidget *widget, const QString &name)
{
    const QString dir = QStringLiteral(KY_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    // grab() renders off screen, so the widget need not be shown.
    widget->grab().save(path);
    return path;
}

void asPlayerContainer(QWidget *backdrop, int width, int height)
{
    backdrop->setObjectName(QStringLiteral("pContainerWidget"));
    backdrop->setAttribute(Qt::WA_StyledBackground);
    // The selector goes by object name, so the colour does not cascade to the children; it must
    // match the name set above.
    backdrop->setStyleSheet(QStringLiteral("#pContainerWidget{background:#242424;}"));
    backdrop->resize(width, height);
}

QString clipped(const QLabel *label)
{
    const QRect box = label->contentsRect();
    const QFontMetrics fm(label->font());
    const QString text = label->text();
    const QString name = label->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\": ");
    if (!label->wordWrap()) {
        const int wide = fm.horizontalAdvance(text);
        // A text exactly as wide as the box fits; 120 px of text in a 100 px box gives "120 px in
        // 100".
        return wide <= box.width() ? QString() : name + QStringLiteral("%1 px in %2").arg(wide).arg(box.width());
    }
    // heightForWidth() takes and returns sizes that include the label's margins, so the result is
    // compared with the whole label and not with box.
    const int tall = label->heightForWidth(label->width());
    if (tall > label->height())
        return name + QStringLiteral("%1 px high in %2").arg(tall).arg(label->height());
    // Laid out as the label wraps it: a line that is still too wide holds a word that cannot break.
    QTextLayout layout(text, label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QString wide;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        // A line needs its width before the next createLine(), which starts where this one ended.
        line.setLineWidth(box.width());
        if (line.naturalTextWidth() > box.width() && wide.isEmpty())
            wide = text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    if (!wide.isEmpty())
        return name + QStringLiteral("\"%1\" cannot break to fit %2 px").arg(wide).arg(box.width());
    return {};
}

QString clippedTexts(const QWidget *root)
{
    QStringList found;
    // isVisibleTo() asks whether the label would show if root were shown, so a root that is still
    // hidden can be checked too.
    for (const QLabel *label : root->findChildren<QLabel *>())
        if (label->isVisibleTo(root) && !label->text().isEmpty())
            if (const QString why = clipped(label); !why.isEmpty())
                found << why;
    for (const QAbstractButton *choice : root->findChildren<QAbstractButton *>()) {
        if (!(qobject_cast<const QCheckBox *>(choice) || qobject_cast<const QRadioButton *>(choice))
            || !choice->isVisibleTo(root) || choice->text().isEmpty())
            continue;
        const QString name = choice->objectName() + QStringLiteral(" \"") + choice->text() + QStringLiteral("\": ");
        if (choice->width() < choice->sizeHint().width()) {
            found << name + QStringLiteral("%1 px in %2").arg(choice->sizeHint().width()).arg(choice->width());
            continue;
        }
        // Climbs from the parent up to and including root, and names only the nearest widget
        // overrun. A choice at x 180 that is 60 px wide ends at 240, so a parent 200 px wide is
        // reported.
        for (const QWidget *around = choice->parentWidget(); around; around = around->parentWidget()) {
            if (!around->rect().contains(QRect(choice->mapTo(around, QPoint(0, 0)), choice->size()))) {
                found << name + QStringLiteral("runs past ") + around->objectName();
                break;
            }
            if (around == root)
                break;
        }
    }
    return found.join(QStringLiteral("; "));
}

QStringList languages()
{
    return {QStringLiteral("zh_CN"), QStringLiteral("en_US"), QStringLiteral("it_IT"), QStringLiteral("ja_JP"),
        QStringLiteral("ko_KR")};
}

bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    // Tested before the deadline, so a condition that already holds succeeds even with a timeout
    // of 0.
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Gives up the processor between passes, as processEvents() returns at once when nothing
        // is pending.
        QTest::qSleep(1);
    }
    return true;
}

QStringList unresolvedSheets(const QWidget *root)
{
    static const QRegularExpression token(QStringLiteral("@[A-Za-z]"));
    QList<const QWidget *> widgets;
    widgets << root;
    for (const QWidget *w : root->findChildren<QWidget *>())
        widgets << w;
    QStringList found;
    for (const QWidget *w : widgets) {
        // styleSheet() returns the widget's own sheet only, so the widget that set it is named and
        // not the descendants it applies to.
        if (w->styleSheet().contains(token))
            found << QString::fromLatin1(w->metaObject()->className()) + QLatin1Char(' ') + w->objectName();
    }
    return found;
}

namespace {
QStringList unknownColourWarnings;
QtMessageHandler handlerBeforeColours = nullptr;
void collectUnknownColours(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Goes by the wording of the warning: if that changes, nothing is collected and found() stays
    // empty.
    if (type == QtWarningMsg && message.contains(QLatin1String("names an unknown colour")))
        unknownColourWarnings << message;
    if (handlerBeforeColours)
        handlerBeforeColours(type, context, message);
}
} // namespace

// Keep one instance alive at a time: a second would clear the first one's list and record the
// collector itself as the handler to forward to.
UnknownColours::UnknownColours()
{
    unknownColourWarnings.clear();
    handlerBeforeColours = qInstallMessageHandler(collectUnknownColours);
}

UnknownColours::~UnknownColours()
{
    qInstallMessageHandler(handlerBeforeColours);
}

QStringList UnknownColours::found() const
{
    return unknownColourWarnings;
}

} // namespace KyTest
