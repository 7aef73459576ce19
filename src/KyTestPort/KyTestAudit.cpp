#include "KyTestAudit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QStackedLayout>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QtMath>

namespace {

constexpr int maxFindings = 500;
// A pixel of rounding between the metrics and the layout is not a cut.
constexpr int slackPx = 1;

QString path(const QWidget *w)
{
    QStringList names;
    for (const QWidget *p = w; p; p = p->isWindow() ? nullptr : p->parentWidget()) {
        const QString name = p->objectName();
        names.prepend(
            name.isEmpty() ? QStringLiteral("[%1]").arg(QString::fromLatin1(p->metaObject()->className())) : name);
    }
    return names.join(QLatin1Char('/'));
}

QJsonObject finding(const char *check, const QWidget *w, const QString &text)
{
    return {{QStringLiteral("check"), QLatin1String(check)}, {QStringLiteral("path"), path(w)},
        {QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())}, {QStringLiteral("text"), text}};
}

// What a user can see of it: shown, and not wholly outside its window or a scrolled area.
// (visibleRegion() would also take away its opaque children, and so hide every container.)
bool seen(const QWidget *w)
{
    if (!w->isVisible())
        return false;
    QRect r = w->rect();
    for (const QWidget *p = w; !p->isWindow() && p->parentWidget(); p = p->parentWidget())
        r = r.translated(p->pos()) & p->parentWidget()->rect();
    return !r.isEmpty();
}

// ---- clipped ------------------------------------------------------------------------------

int widestLine(const QFontMetrics &fm, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = qMax(widest, fm.horizontalAdvance(line));
    return widest;
}

QString withoutMnemonic(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The width that the label's one line needs against what its box gives; {0, 0} when the label
// is not a one-line text.
QPair<int, int> labelFit(const QLabel *label)
{
    if (label->wordWrap() || label->text().isEmpty())
        return {};
    QRect box = label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
    int indent = label->indent();
    if (indent < 0 && label->frameWidth() > 0)
        indent = label->fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
    if (indent > 0 && (label->alignment() & (Qt::AlignLeft | Qt::AlignRight)))
        box.setWidth(box.width() - indent);
    const bool rich = label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return {widestLine(label->fontMetrics(), label->text()), box.width()};
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(label->text());
    return {qCeil(doc.idealWidth()), box.width()};
}

bool sheetGivesIcon(const QWidget *w);

QPair<int, int> buttonFit(QAbstractButton *button)
{
    const QString text = withoutMnemonic(button->text());
    if (text.isEmpty())
        return {};
    // A sheet's icon: draws the picture before the text as setIcon does, yet icon() stays null.
    const bool icon = !button->icon().isNull() || (qobject_cast<QPushButton *>(button) && sheetGivesIcon(button));
    const int iconWidth = icon ? button->iconSize().width() + 4 : 0;
    const int needed = widestLine(button->fontMetrics(), text);
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return {};
        QStyleOptionToolButton option;
        option.initFrom(tool);
        option.text = text;
        option.icon = tool->icon();
        option.iconSize = tool->iconSize();
        option.toolButtonStyle = tool->toolButtonStyle();
        const QRect box = tool->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButton, tool);
        const bool beside = tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon;
        return {needed + (beside ? iconWidth : 0), box.width()};
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox *>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton *>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<QPushButton *>(button))
        return {}; // a button of our own paints its own words
    const QRect box = button->style()->subElementRect(element, &option, button);
    return {needed + iconWidth, box.width()};
}

void checkClipped(QWidget *w, QJsonArray &out)
{
    QPair<int, int> fit;
    QString text;
    if (auto *label = qobject_cast<QLabel *>(w)) {
        fit = labelFit(label);
        text = label->text();
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        fit = buttonFit(button);
        text = button->text();
    }
    if (fit.first > fit.second + slackPx) {
        QJsonObject f = finding("clipped", w, text);
        f.insert(QStringLiteral("needPx"), fit.first);
        f.insert(QStringLiteral("boxPx"), fit.second);
        out.append(f);
    }
}

// ---- squeezed ------------------------------------------------------------------------------

// A widget given less room than its layout's least: the layout then lays its parts over each
// other or past the widget's edge, whatever their texts measure.
void checkSqueezed(QWidget *w, QJsonArray &out)
{
    QLayout *layout = w->layout();
    // A stack's least is its widest page's, hidden ones included; the shown page is looked at
    // on its own.
    if (!layout || layout->isEmpty() || qobject_cast<QStackedLayout *>(layout))
        return;
    const QSize least = layout->totalMinimumSize();
    if (least.width() > w->width() + slackPx) {
        QJsonObject f = finding("squeezed", w, QString());
        f.insert(QStringLiteral("needPx"), least.width());
        f.insert(QStringLiteral("boxPx"), w->width());
        out.append(f);
    }
}

// ---- native -------------------------------------------------------------------------------

QString withoutComments(QString sheet)
{
    static const QRegularExpression comment(
        QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
    return sheet.remove(comment);
}

// The simple selectors of a sheet's rules: the last compound of each ("QPushButton#ok"), without
// its pseudo-states and sub-controls. Ancestor parts are not weighed; a rule is taken to reach
// every widget its last compound names.
QStringList selectors(const QString &sheet)
{
    QStringList out;
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{[^{}]*\\}"));
    for (auto it = rule.globalMatch(withoutComments(sheet)); it.hasNext();) {
        for (QString s : it.next().captured(1).split(QLatin1Char(','))) {
            s = s.trimmed();
            s = s.mid(qMax(s.lastIndexOf(QLatin1Char(' ')), s.lastIndexOf(QLatin1Char('>'))) + 1);
            static const QRegularExpression tail(QStringLiteral("[:\\[].*$"));
            out << s.remove(tail);
        }
    }
    return out;
}

bool selects(const QString &selector, const QWidget *w, bool anyWidget)
{
    QString type = selector.section(QLatin1Char('#'), 0, 0);
    const QString id = selector.section(QLatin1Char('#'), 1);
    if (!id.isEmpty() && id != w->objectName())
        return false;
    if (!type.isEmpty() && type != QLatin1String("*")) {
        const bool exact = type.startsWith(QLatin1Char('.'));
        if (exact)
            type.remove(0, 1);
        bool found = false;
        for (const QMetaObject *m = w->metaObject(); m && !found; m = exact ? nullptr : m->superClass()) {
            const QLatin1String name(m->className());
            found = name == type && (anyWidget || name != QLatin1String("QWidget"));
        }
        return found;
    }
    return anyWidget || !id.isEmpty();
}

// The sheets that can reach a widget: its own, its ancestors', the application's.
QStringList sheetsAround(const QWidget *w)
{
    QStringList sheets;
    for (const QWidget *p = w; p; p = p->parentWidget())
        sheets << p->styleSheet();
    sheets << qApp->styleSheet();
    return sheets;
}

// Whether a rule of a style sheet around it draws this widget; for a scroll bar, only a rule
// for it, since a rule for every widget leaves its groove and handle to the platform.
bool reachedByRule(const QWidget *w)
{
    const bool anyWidget = !qobject_cast<const QScrollBar *>(w);
    if (!withoutComments(w->styleSheet()).trimmed().isEmpty())
        return true;
    const QStringList sheets = sheetsAround(w);
    for (const QString &sheet : std::as_const(sheets)) {
        for (const QString &s : selectors(sheet)) {
            if (selects(s, w, anyWidget))
                return true;
        }
    }
    return false;
}

// Whether a rule of the sheets around it that reaches this widget sets its icon property.
bool sheetGivesIcon(const QWidget *w)
{
    static const QRegularExpression iconProperty(QStringLiteral("(^|[{;\\s])icon\\s*:"));
    static const QRegularExpression rule(QStringLiteral("([^{}]*)\\{([^{}]*)\\}"));
    const QString own = withoutComments(w->styleSheet());
    if (!own.contains(QLatin1Char('{')) && own.contains(iconProperty))
        return true;
    const QStringList sheets = sheetsAround(w);
    for (const QString &sheet : std::as_const(sheets)) {
        for (auto it = rule.globalMatch(withoutComments(sheet)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (!m.captured(2).contains(iconProperty))
                continue;
            for (const QString &s : selectors(m.captured(0))) {
                if (selects(s, w, true))
                    return true;
            }
        }
    }
    return false;
}

bool drawnByStyle(const QWidget *w)
{
    return qobject_cast<const QScrollBar *>(w) || qobject_cast<const QPushButton *>(w)
        || qobject_cast<const QToolButton *>(w) || qobject_cast<const QCheckBox *>(w)
        || qobject_cast<const QRadioButton *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QLineEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
        || qobject_cast<const QSlider *>(w) || qobject_cast<const QProgressBar *>(w) || qobject_cast<const QTabBar *>(w)
        || qobject_cast<const QHeaderView *>(w) || qobject_cast<const QMenu *>(w) || qobject_cast<const QGroupBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w);
}

// A widget that fills its background with the platform's colour for it (the light window grey,
// a view's white): a scroll area turns the fill on for its widget, and where no sheet gives that
// widget a colour of its own the platform's shows wherever its children leave room.
bool fillsWithPlatformColour(const QWidget *w)
{
    if (!w->autoFillBackground() || w->isWindow())
        return false;
    static const QPalette platform = QApplication::style()->standardPalette();
    const QBrush brush = w->palette().brush(w->backgroundRole());
    return brush.style() == Qt::SolidPattern && brush.color() == platform.color(w->backgroundRole());
}

void checkNative(QWidget *w, QJsonArray &out)
{
    if (drawnByStyle(w) && !reachedByRule(w)) {
        out.append(finding("native", w, {}));
        return;
    }
    if (fillsWithPlatformColour(w))
        out.append(finding("native", w, QStringLiteral("background fill")));
}

void checkTitleBar(QWidget *window, QJsonArray &out)
{
    const Qt::WindowFlags flags = window->windowFlags();
    const Qt::WindowType type = window->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop
        || (flags & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint)) || window->isFullScreen())
        return;
    out.append(finding("native", window, QStringLiteral("title bar: ") + window->windowTitle()));
}

// ---- han ----------------------------------------------------------------------------------

// A paint device that draws nothing and notes every text painted on it, with the widget that
// painted it: what each widget's own painting, its style and its delegates put on the screen.
class TextCatcher final : public QPaintDevice, private QPaintEngine
{
public:
    explicit TextCatcher(const QSize &size) : QPaintEngine(QPaintEngine::AllFeatures), m_size(size) { }
    QVector<QPair<QPointer<QWidget>, QString>> texts;

    QPaintEngine *paintEngine() const override { return const_cast<TextCatcher *>(this); }

private:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmWidthMM:
            return m_size.width() * 254 / 960;
        case PdmHeightMM:
            return m_size.height() * 254 / 960;
        case PdmNumColors:
            return INT_MAX;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return 96; // the DPI metrics
        }
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    // Shapes and pictures are not looked at; without these the engine would turn them into paths
    // and warn that it draws none.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { }
    void drawTiledPixmap(const QRectF &, const QPixmap &, const QPointF &) override { }
    void drawPath(const QPainterPath &) override { }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override { }
    void drawRects(const QRectF *, int) override { }
    void drawRects(const QRect *, int) override { }
    void drawLines(const QLineF *, int) override { }
    void drawLines(const QLine *, int) override { }
    void drawEllipse(const QRectF &) override { }
    void drawEllipse(const QRect &) override { }
    void drawPoints(const QPointF *, int) override { }
    void drawPoints(const QPoint *, int) override { }
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        QPaintDevice *device = painter() ? painter()->device() : nullptr;
        if (device && device->devType() == QInternal::Widget && texts.size() < maxFindings)
            texts.append({static_cast<QWidget *>(device), item.text()});
    }
    Type type() const override { return QPaintEngine::User; }

    QSize m_size;
};

void checkHan(QWidget *window, QJsonArray &out)
{
    static const QRegularExpression han(QStringLiteral("[\\x{3400}-\\x{4DBF}\\x{4E00}-\\x{9FFF}\\x{F900}-\\x{FAFF}]"));
    TextCatcher catcher(window->size());
    window->render(&catcher, QPoint(), QRegion(), QWidget::DrawChildren);
    // A text painted in pieces (one a script) is reported once a widget, whole.
    QMap<QWidget *, QStringList> byWidget;
    for (const auto &[widget, text] : std::as_const(catcher.texts)) {
        if (widget && text.contains(han))
            byWidget[widget] << text;
    }
    for (auto it = byWidget.cbegin(); it != byWidget.cend(); ++it) {
        QStringList texts = it.value();
        texts.removeDuplicates();
        out.append(finding("han", it.key(), texts.join(QLatin1Char(' '))));
    }
}

void walk(QWidget *w, QJsonArray &out)
{
    if (!seen(w))
        return;
    checkClipped(w, out);
    checkSqueezed(w, out);
    checkNative(w, out);
    const auto children = w->children();
    for (QObject *child : children) {
        if (child->isWidgetType() && !static_cast<QWidget *>(child)->isWindow())
            walk(static_cast<QWidget *>(child), out);
    }
}

} // namespace

QJsonArray KyTestAudit::findings()
{
    QJsonArray out;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        checkTitleBar(window, out);
        walk(window, out);
        checkHan(window, out);
        if (out.size() >= maxFindings)
            break;
    }
    return out;
}
