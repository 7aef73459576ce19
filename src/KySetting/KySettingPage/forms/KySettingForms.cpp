/*
 * Builds the sheet the settings forms share, narrows it to one scope or to the choice controls,
 * and supplies the labelled row, the aligned caption column, the late combo box popup and the
 * guarded save. The sheet functions stack: the scoped sheet rewrites the full one rule by rule,
 * and the choices sheet filters the scoped one. Caption alignment and popups work through event
 * filters that are children of the widgets they serve, so callers keep no handle to them. Saving
 * asks the controller whether it is online before it runs the caller's send function.
 */
#include "forms/KySettingForms.h"

#include "link/KyController.h"
#include "scaling/KyScaling.h"
#include "theme/KyTheme.h"

#include <QComboBox>
#include <QEvent>
#include <QListView>

namespace KySettingForms {

QString styleSheet()
{
    using namespace Theme::Color;
    // The colours come in two ways: the @ names are left to Theme::sheet, while %1 to %8 are
    // filled by the one arg() call below, in the order of its arguments. A new numbered colour
    // needs its place in both lists.
    return Theme::sheet(
        u"#swRight{background:%1; border-radius:4px;}"
        "QLabel{font-size:20px; font-weight:400; color:%2;}"
        "QPushButton{font-size:20px; font-weight:400; color:%2; background:%3; border:none; border-radius:4px;}"
        "QPushButton:pressed{background:%4;}"
        "QPushButton:disabled{background:%5; color:@TextDim;}"
        "QProgressBar{max-height:8px; background:@TrackEmpty; border:none; border-radius:4px;}"
        "QProgressBar::chunk{background:@TrackFilled; border-radius:4px;}"
        "QSlider::groove:horizontal{background:transparent;}"
        "QSlider::handle:horizontal{width:19px; height:19px; background:%2; border:2px solid @SliderRim; "
        "border-radius:11px;}"
        "QSlider::add-page:horizontal{background:@TrackEmpty; margin:7px 0;}"
        "QSlider::sub-page:horizontal{background:@TrackFilled; margin:7px 0;}"
        "QComboBox{background:transparent; border:none; border-bottom:4px solid %6; font-size:21px; color:%2; "
        "padding-left:20px;}"
        "QComboBox::drop-down{border:none; width:40px;}"
        "QComboBox::down-arrow{image:url(:/KySetting/images/down-arror.svg); width:24px; height:24px; "
        "margin-right:8px;}"
        "QComboBox QAbstractItemView{background:%7; selection-background-color:%8; color:%2; outline:none; "
        "border:none;}"
        "QComboBox QAbstractItemView::item{min-height:40px; border:none;border-top:1px solid @ListDivider; "
        "padding-left:20px;}"
        "QRadioButton, QCheckBox{font-size:18px; color:%2;}"
        "QCheckBox{spacing:10px;}"
        "QRadioButton::indicator, QCheckBox::indicator{width:30px; height:30px;}"
        "QRadioButton::indicator:unchecked{image:url(:/KySetting/images/radiobutton_unchecked.svg);}"
        "QRadioButton::indicator:checked{image:url(:/KySetting/images/radiobutton_checked.svg);}"
        "QCheckBox::indicator:unchecked{image:url(:/KySetting/images/checkbox_unchecked.svg);}"
        "QCheckBox::indicator:checked{image:url(:/KySetting/images/checkbox_checked.svg);}"
        "QLineEdit{font-size:20px; font-weight:400; color:%2; background:transparent; border:none; "
        "selection-background-color:transparent;}")
        .arg(QLatin1String(Panel), QLatin1String(Text), QLatin1String(Action), QLatin1String(AccentPressed),
            QLatin1String(FieldDisabled), QLatin1String(Accent), QLatin1String(Field), QLatin1String(FieldPressed));
}

// Works on the plain text of the sheet, so the sheet must keep to simple rules: no brace inside a
// value and no comma inside a single selector. With scope "#swRight", "QRadioButton,
// QCheckBox{...}" becomes "#swRight QRadioButton,#swRight QCheckBox{...}".
QString styleSheet(const QString &scope)
{
    QString scoped;
    for (const QString &rule : styleSheet().split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        const int brace = rule.indexOf(QLatin1Char('{'));
        QStringList selectors;
        for (const QString &selector : rule.left(brace).split(QLatin1Char(','))) {
            // The space after a comma in a selector list would otherwise stay in the name and make
            // the comparison with the scope fail.
            const QString s = selector.trimmed();
            // The rule for the scope widget itself stays as it is; "#swRight #swRight" would look
            // for a descendant of that name and the panel would lose its background.
            selectors << (s == scope ? s : scope + QLatin1Char(' ') + s);
        }
        // mid(brace) still holds the opening brace and the declarations; the closing one was
        // consumed by the split and is put back.
        scoped += selectors.join(QLatin1Char(',')) + rule.mid(brace) + QLatin1Char('}');
    }
    return scoped;
}

QString choicesSheet(const QString &scope)
{
    // Only the selector part is searched, so a property value cannot let a rule in. "QComboBox
    // QAbstractItemView" passes and the slider rules drop out. The scope is part of the searched
    // text, so it must not contain one of the three class names itself.
    QString choices;
    for (const QString &rule : styleSheet(scope).split(QLatin1Char('}'), Qt::SkipEmptyParts)) {
        const QString selectors = rule.left(rule.indexOf(QLatin1Char('{')));
        if (selectors.contains(QLatin1String("QRadioButton")) || selectors.contains(QLatin1String("QCheckBox"))
            || selectors.contains(QLatin1String("QComboBox")))
            choices += rule + QLatin1Char('}');
    }
    return choices;
}

namespace {
// A caption's width is known once its sheet gave it its font, and changes with it.
class CaptionColumn : public QObject
{
public:
    // The first caption owns this object, so the list must not be empty, and the other captions
    // have to live as long as the first one.
    explicit CaptionColumn(const QList<QLabel *> &captions) : QObject(captions.first()), m_captions(captions)
    {
        for (QLabel *caption : captions)
            caption->installEventFilter(this);
    }

    // Any one caption being shown or changing its font measures the whole column again, since it
    // may now be the widest.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::FontChange)
            fit();
        // The event is only observed; returning true would keep it from the caption.
        return false;
    }

private:
    // The present minimum counts as well as the text, so the column can grow but never shrinks.
    // With minimum widths of 220 and text widths of 180 and 260, both captions get 260; if the
    // longer text later needs only 200, they stay at 260.
    void fit() const
    {
        int widest = 0;
        for (const QLabel *caption : m_captions)
            widest = qMax(widest, qMax(caption->minimumWidth(), caption->sizeHint().width()));
        for (QLabel *caption : m_captions) {
            if (caption->maximumWidth() < widest)
                caption->setMaximumWidth(widest); // a caption of a fixed width
            if (caption->minimumWidth() != widest)
                caption->setMinimumWidth(widest);
        }
    }

    QList<QLabel *> m_captions;
};
} // namespace

Layout::Row row(QLabel *&caption, const char *objectName, const QString &text, QWidget *field, int width)
{
    using namespace Layout;
    // The label call sets the caller's caption pointer, which is why it is taken by reference and
    // used only after this line.
    label(caption, objectName, Theme::None, text, Qt::AlignRight | Qt::AlignVCenter);
    // The design width, grown where a language's caption is longer, so it is never cut.
    caption->setMinimumWidth(width);
    // Fixed keeps the caption at its own width, not below the minimum, so spare room goes to the
    // stretch at the end of the row.
    caption->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    return Row{Spacing{20}, caption, field, Stretch{}};
}

void alignCaptions(const QList<QLabel *> &captions)
{
    // An empty list has no first caption to own the filter. Otherwise the new object belongs to
    // that caption and needs no delete here.
    if (!captions.isEmpty())
        new CaptionColumn(captions);
}

namespace {
void installPopup(QComboBox *box)
{
    // The new view has to be set first: the window reached through view() below is the popup that
    // holds it.
    box->setView(new QListView(box));
    // One name for every open list, so a journey can wait for it.
    box->view()->setObjectName(QStringLiteral("comboPopup"));
    box->view()->window()->setWindowFlag(Qt::NoDropShadowWindowHint, true);
    // Made after the window was scaled: it is scaled now, as it would have been with the form.
    KyScaling::apply(box->view()->window());
}

// A popup is a window with its own list; a form with dozens of boxes would build them all
// at start-up. The list is made on the first press or key that may open it instead.
class PopupOnDemand : public QObject
{
public:
    // The box owns the filter, so a box that is never opened takes it along when it is destroyed.
    explicit PopupOnDemand(QComboBox *box) : QObject(box) { box->installEventFilter(this); }

protected:
    // A filter sees the event before the box does, so the list is already in place when the box
    // reacts to the same press or key by opening it.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::TouchBegin:
            if (auto *box = qobject_cast<QComboBox *>(watched)) {
                // One press is enough: the filter takes itself off before the list is built, so
                // later events cannot build a second one.
                box->removeEventFilter(this);
                installPopup(box);
                // Not a plain delete, because this object's own eventFilter is still running.
                deleteLater();
            }
            break;
        default:
            break;
        }
        return false;
    }
};
} // namespace

void setLateStyleSheet(QWidget *widget, const QString &sheet)
{
    // A baseline of two entries marks a widget that was scaled before. Without one the sheet is
    // set as it is, in design sizes.
    QVariantList baseline = widget->property(KyScaling::BaselineProperty).toList();
    if (baseline.size() != 2) {
        widget->setStyleSheet(sheet);
        return;
    }
    // Entry 0 is the unscaled sheet and the other entry is kept. The baseline gets the design
    // sheet and the widget the scaled one; storing the scaled text would scale it twice the next
    // time.
    baseline[0] = sheet;
    widget->setProperty(KyScaling::BaselineProperty, baseline);
    widget->setStyleSheet(KyScaling::scaleStyleSheet(sheet));
}

void preparePopup(QComboBox *box)
{
    new PopupOnDemand(box);
}

QString savedText()
{
    // The English text is the key of the translation lookup, so correcting its spelling here alone
    // would lose the translations.
    return QCoreApplication::translate("QObject", "Save successed");
}

bool save(const std::function<void()> &send, const QString &okText)
{
    KyController *controller = KyController::instance();
    if (!controller->isOnline()) {
        // The controller's own catalogue entry: the same words as its manager error 2.
        static const char *const context = "KyController";
        controller->showToast(QCoreApplication::translate(context, "Network not connected"), true);
        return false;
    }
    // Runs before save() returns, so a caller's lambda may capture its locals by reference. The
    // success toast and the true result mean that the commands were handed over, not that they
    // were accepted.
    send();
    controller->showToast(okText, false);
    return true;
}

} // namespace KySettingForms
