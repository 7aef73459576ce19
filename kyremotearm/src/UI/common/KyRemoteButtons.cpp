/*
 * Gives the module's buttons their look, mostly by generating style sheets from stored colours,
 * sizes and picture names. The colour and border buttons keep their settings in fields, and a
 * change shows once updateStyleSheet has written them into a new sheet. Picture buttons look for
 * one file per state and fall back to a nearer state when it is absent. Composite buttons hold an
 * icon and a label as child widgets and swap pictures or text colours when the button's signals
 * arrive. The switch paints itself from its checked state and its size.
 */
#include "KyRemoteButtons.h"

#include "CFloatTipsWidget.h"
#include "KyBaseStyleWidget.h"
#include "theme/KyTheme.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPainter>

namespace {
// Reads the scale from a property of the application object; without the property, sizes stay as
// they are.
double appScale()
{
    const QVariant scale = qApp->property("appScale");
    return scale.isValid() ? scale.toDouble() : 1.0;
}

QString withSuffix(const QString &name, const QString &suffix)
{
    return suffix.isEmpty() ? name : name + QLatin1Char('.') + suffix;
}

// The state's picture, or `fallback` when the family has none.
QString stateImage(const QString &name, const char *state, const QString &suffix, const QString &fallback)
{
    // The name "a/N" with state "press" and suffix "svg" becomes "a/N_press.svg".
    const QString path = withSuffix(QStringLiteral("%1_%2").arg(name, QLatin1String(state)), suffix);
    return QFile::exists(path) ? path : fallback;
}

// Tries the name as given, then with .svg and .png added. An invalid size comes back when none can
// be read, and the caller has to test for it.
QSize pictureSize(const QString &name)
{
    QImageReader reader(name);
    reader.setDecideFormatFromContent(true);
    QSize size = reader.size();
    if (!size.isValid()) {
        for (const char *suffix : {"svg", "png"}) {
            QImageReader other(name + QLatin1Char('.') + QLatin1String(suffix));
            if (other.size().isValid())
                return other.size();
        }
    }
    return size;
}
} // namespace

// Sets no sheet yet; the stored colours show after setColorType or updateStyleSheet.
KyBackgroundButton::KyBackgroundButton(QWidget *parent) : QPushButton(parent) { }

void KyBackgroundButton::setColorType(int type)
{
    struct Pair
    {
        int type;
        const char *normal;
        const char *pressed;
    };
    static const Pair pairs[] = {{3, Theme::Color::Field, Theme::Color::Action},
        {5, Theme::Color::Field, Theme::Color::FieldPressed}, {9, Theme::Color::Action, Theme::Color::AccentPressed}};
    // Only the normal and pressed colours change here; the checked and disabled ones keep their
    // values. Type 5, for example, gives Field at rest and FieldPressed while held. The virtual
    // call then lets a subclass write its own sheet.
    for (const Pair &pair : pairs) {
        if (pair.type == type) {
            m_normal = QColor(QLatin1String(pair.normal));
            m_pressed = QColor(QLatin1String(pair.pressed));
            updateStyleSheet();
            return;
        }
    }
}

void KyBackgroundButton::updateStyleSheet()
{
    // Rules of equal weight are settled by order, so a checked button keeps the checked colour
    // even while pressed. The rule for checked and disabled names two states and so outweighs the
    // single ones.
    const QString sheet
        = QStringLiteral("QPushButton{background:%1;border-radius:%4px;outline: none}"
                         "QPushButton:pressed{background:%2;border-radius:%4px;outline: none}"
                         "QPushButton:!enabled{background:%3;border-radius:%4px;outline: none}"
                         "QPushButton:checked{background:%5;border-radius:%4px;outline: none}"
                         "QPushButton:checked:!enabled{background:%3;border-radius:%4px;outline: none}");
    // The first arg() fills %1 to %3 together. Each later one fills the lowest number left, in
    // every place it occurs, so radius must come before the checked colour.
    setStyleSheet(sheet.arg(colorToRgba(m_normal), colorToRgba(m_pressed), colorToRgba(m_disabled))
                      .arg(m_radius)
                      .arg(colorToRgba(m_checked)));
}

// Same scheme as the base sheet, plus a text colour and a font size as %6. setFontSize only stores
// its value, so call it before setColorType or call this afterwards.
void KyPushButton::updateStyleSheet()
{
    const QString sheet = Theme::sheet(
        u"QPushButton{background:%1;border-radius:%4px %4px %4px %4px;color: @Text;font-size: %6px;outline: none}"
        "QPushButton:pressed{background:%2;border-radius:%4px %4px %4px %4px;color: @Text;font-size: %6px;"
        "outline: none}"
        "QPushButton:!enabled{background:%3;border-radius:%4px %4px %4px %4px;color: @RemoteTextDim;"
        "font-size: %6px;outline: none}"
        "QPushButton:checked{background:%5;border-radius:%4px %4px %4px %4px;color: @Text;font-size: %6px;"
        "outline: none}"
        "QPushButton:checked:!enabled{background:%3;border-radius:%4px %4px %4px %4px;color: @Text;"
        "font-size: %6px;outline: none}");
    // The order of the arguments must follow the numbers: three colours, radius, checked colour,
    // font size.
    setStyleSheet(sheet.arg(colorToRgba(m_normal), colorToRgba(m_pressed), colorToRgba(m_disabled))
                      .arg(m_radius)
                      .arg(colorToRgba(m_checked))
                      .arg(m_fontSize));
}

KyRemoteIconButton::KyRemoteIconButton(QWidget *parent) : KyBackgroundButton(parent)
{
    // Made without a parent; adding it to the button's grid layout below gives it one, and with it
    // an owner.
    m_icon = new KyImageLabel(nullptr);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    grid->addWidget(m_icon, 0, 0);
}

void KyRemoteIconButton::setIconPath(const QString &path)
{
    m_iconPath = path;
    m_icon->setImage(path, true);
}

KyBorderButton::KyBorderButton(QWidget *parent) : QPushButton(parent)
{
    // A click leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

// Must be called for the border to appear, since the constructor sets no sheet. Hovered, pressed
// and checked share the hover border, while idle and disabled use the normal one.
void KyBorderButton::updateStyleSheet()
{
    const QString rule = QStringLiteral(
        "QPushButton%1{background:transparent;border: %2px solid %3;border-radius:0px;background-repeat: repeat;}");
    const QString normal = QString::number(m_normalWidth);
    const QString hover = QString::number(m_hoverWidth);
    QString sheet;
    sheet += rule.arg(QString(), normal, m_normalBorder.name());
    sheet += rule.arg(QStringLiteral(":hover"), hover, m_hoverBorder.name());
    sheet += rule.arg(QStringLiteral(":pressed"), hover, m_hoverBorder.name());
    sheet += rule.arg(QStringLiteral(":!enabled"), normal, m_normalBorder.name());
    sheet += rule.arg(QStringLiteral(":checked"), hover, m_hoverBorder.name());
    sheet += rule.arg(QStringLiteral(":checked:hover"), hover, m_hoverBorder.name());
    // Two states outweigh the plain :checked rule, so a disabled button drops the hover border
    // even when checked.
    sheet += rule.arg(QStringLiteral(":checked:!enabled"), normal, m_normalBorder.name());
    setStyleSheet(sheet);
}

KyImageButton::KyImageButton(const QString &name, QWidget *parent) : QPushButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    // With no name the button has neither pictures nor a fixed size until setIconName is called.
    if (!name.isEmpty())
        setIconName(name, QStringLiteral("svg"));
    connect(this, &QPushButton::clicked, this, &KyImageButton::clickedSlot);
}

void KyImageButton::setIconName(const QString &name, const QString &suffix)
{
    m_iconName = name;
    // Measured from the bare name, so pictureSize tries its own suffixes and not the one passed
    // here. If nothing can be read, the button keeps the size it had.
    const QSize size = pictureSize(name);
    if (size.isValid())
        setFixedSize(size);
    const QString normal = withSuffix(name, suffix);
    // Each fallback is a result found earlier, so the order of these lines matters. With just
    // N.svg and N_press.svg on disk, check, checkhover and checkpress all end at N_press.svg,
    // while hover, disable and checkdisable end at N.svg.
    const QString press = stateImage(name, "press", suffix, normal);
    const QString check = stateImage(name, "check", suffix, press);
    const QString checkHover = stateImage(name, "checkhover", suffix, check);
    const QString checkPress = stateImage(name, "checkpress", suffix, checkHover);
    const QString hover = stateImage(name, "hover", suffix, normal);
    const QString disable = stateImage(name, "disable", suffix, normal);
    const QString checkDisable = stateImage(name, "checkdisable", suffix, disable);
    const QString rule = QStringLiteral("QPushButton%1{background:transparent;border:0px;border-radius:0px;"
                                        "image:url(\"%2\");background-repeat:repeat;outline:none;}");
    // Pressed follows hover, and checked-pressed follows checked-hover, because the pointer is
    // over the button while it is pressed and the later of two equal rules wins.
    setStyleSheet(rule.arg(QString(), normal) + rule.arg(QStringLiteral(":hover"), hover)
        + rule.arg(QStringLiteral(":pressed"), press) + rule.arg(QStringLiteral(":!enabled"), disable)
        + rule.arg(QStringLiteral(":checked"), check) + rule.arg(QStringLiteral(":checked:hover"), checkHover)
        + rule.arg(QStringLiteral(":checked:!enabled"), checkDisable)
        + rule.arg(QStringLiteral(":checked:pressed"), checkPress));
}

// Also a public slot: a direct call emits buttonClicked without any click and leaves the checked
// state alone.
void KyImageButton::clickedSlot()
{
    Q_EMIT buttonClicked();
}

KyTextButton::KyTextButton(QWidget *parent) : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    // This sheet holds the default colours. The setters only store values, so updateStyleSheet
    // must be called again after them.
    updateStyleSheet();
}

void KyTextButton::updateStyleSheet()
{
    // Pressed and checked take the pressed background and text colour. Hovering over a checked
    // button brings back the normal background but keeps the pressed text colour. Disabling greys
    // border and text unless the button is checked, in which case it keeps the checked look.
    const QString sheet = QStringLiteral(
        "QPushButton{background:%6;border: %4px solid %1;border-radius:%2px;color: %7;font-size: %5px;outline: none}"
        "QPushButton:hover{background:%6;border: %4px solid %1;border-radius:%2px;color:%7;font-size: %5px;"
        "outline: none}"
        "QPushButton:pressed{background:%8;border: %4px solid %1;border-radius:%2px;color:%3;font-size: %5px;"
        "outline: none}"
        "QPushButton:!enabled{background:%6;border: %4px solid %9;border-radius:%2px;font-size: %5px;color:%9;"
        "outline: none}"
        "QPushButton:checked{background:%8;border: %4px solid %1;border-radius:%2px;color:%3;font-size: %5px;"
        "outline: none}"
        "QPushButton:checked:hover{background:%6;border: %4px solid %1;border-radius:%2px;color:%3;"
        "font-size: %5px;outline: none}"
        "QPushButton:checked:!enabled{background:%8;border: %4px solid %1;border-radius:%2px;color:%3;"
        "font-size: %5px;outline: none}");
    // Nine values go in by number: the single calls fill %1 to %5 in turn, and the last call fills
    // %6 to %9 together.
    setStyleSheet(sheet.arg(colorToRgba(m_border))
                      .arg(m_radius)
                      .arg(colorToRgba(m_pressedText))
                      .arg(m_borderWidth)
                      .arg(m_fontSize)
                      .arg(colorToRgba(m_normalBackground), colorToRgba(m_normalText), colorToRgba(m_pressedBackground),
                          colorToRgba(m_disabledColor)));
}

KySuperButton::KySuperButton(const QString &iconName, QWidget *parent) : QPushButton(parent)
{
    m_icon = new KyImageLabel(nullptr);
    m_text = new QLabel;
    m_layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    m_layout->addWidget(m_icon);
    m_layout->addWidget(m_text);
    m_layout->setSpacing(10);
    m_layout->setContentsMargins(0, 0, 0, 0);
    // Ties the button's size to its icon and text, so it grows and shrinks with them until
    // setButtonFixedSize ends this.
    m_layout->setSizeConstraint(QLayout::SetFixedSize);
    setStyleSheet(QStringLiteral("QPushButton{background:transparent;border: 0px;outline:none;}"));
    m_text->setStyleSheet(Theme::sheet(u"font-size: %1px;color: @Text;").arg(m_fontSize));
    if (!iconName.isEmpty())
        setIconName(iconName, QStringLiteral("svg"));
    // These connections keep the picture in step with the mouse and the checked state. Enabling
    // and disabling have no such signal and go through setButtonEnabled.
    connect(this, &QPushButton::pressed, this, &KySuperButton::slotButtonPressed);
    connect(this, &QPushButton::released, this, &KySuperButton::slotButtonReleased);
    connect(this, &QPushButton::toggled, this, &KySuperButton::slotButtonChecked);
}

QString KySuperButton::scaledSize() const
{
    // A font size of 20 with an appScale of 1.5 is passed on as 30.
    return Theme::sheetPx(appScale() * m_fontSize);
}

void KySuperButton::setIconName(const QString &name, const QString &suffix)
{
    m_iconName = name;
    m_normalImage = withSuffix(name, suffix);
    // The checked picture falls back to the pressed one, and the pressed and disabled ones to the
    // normal one. They are looked up once here, so later state changes need no file access.
    m_pressImage = stateImage(name, "press", suffix, m_normalImage);
    m_checkImage = stateImage(name, "check", suffix, m_pressImage);
    m_disableImage = stateImage(name, "disable", suffix, m_normalImage);
    // Shows the normal picture whatever the state is, so set the icon before checking or disabling
    // the button.
    m_icon->setImage(m_normalImage, true);
}

void KySuperButton::setText(const QString &text)
{
    // The text goes to the child label and not to the QPushButton, which would draw it a second
    // time. The base function is not virtual, so a call through a QPushButton pointer misses this
    // one.
    m_text->setText(text);
}

QString KySuperButton::text() const
{
    return m_text->text();
}

void KySuperButton::setFontSize(int px)
{
    // The new sheet replaces the label's old one whole, so the colour has to be worked out again
    // from the enabled state.
    m_fontSize = px;
    m_text->setStyleSheet(QStringLiteral("font-size: %1px;color:%2;")
                              .arg(scaledSize(),
                                  isEnabled() ? QString::fromLatin1(Theme::Color::Text)
                                              : QString::fromLatin1(Theme::Color::RemoteTextDisabled)));
}

// Use this in place of setEnabled, which would leave the picture and the text colour unchanged.
void KySuperButton::setButtonEnabled(bool enabled)
{
    setEnabled(enabled);
    m_icon->setImage(enabled ? m_normalImage : m_disableImage, false);
    m_text->setStyleSheet(QStringLiteral("font-size: %1px;color: %2;")
                              .arg(scaledSize(), enabled ? Theme::Color::Text : Theme::Color::RemoteTextDisabled));
}

void KySuperButton::setChecked(bool checked)
{
    QPushButton::setChecked(checked);
    // The base call emits toggled only if a checkable button really changes. This direct call sets
    // the look in the other cases too; after a real change it merely repeats the same result.
    slotButtonChecked(checked);
}

void KySuperButton::setButtonFixedSize(int width, int height)
{
    setFixedSize(width, height);
    // Under the old constraint the next layout pass would size the button to its content again.
    m_layout->setSizeConstraint(QLayout::SetDefaultConstraint);
}

void KySuperButton::setMargins(int margin)
{
    m_layout->setContentsMargins(margin, margin, margin, margin);
}

void KySuperButton::setSpacing(int spacing)
{
    m_layout->setSpacing(spacing);
}

void KySuperButton::slotButtonChecked(bool bCheck)
{
    // The checked state picks the picture, while the text colour depends on the enabled state
    // alone.
    const QString colour
        = isEnabled() ? QString::fromLatin1(Theme::Color::Text) : QString::fromLatin1(Theme::Color::RemoteTextDisabled);
    if (bCheck) {
        m_icon->setImage(m_checkImage, false);
        m_text->setStyleSheet(QStringLiteral("font-size: %1px;color: %2").arg(scaledSize(), colour));
    } else {
        m_icon->setImage(m_normalImage, false);
        m_text->setStyleSheet(QStringLiteral("font-size: %1px;color: %2;").arg(scaledSize(), colour));
    }
}

void KySuperButton::slotButtonPressed()
{
    // A checkable button gets its picture from the toggled signal instead.
    if (!isCheckable())
        m_icon->setImage(m_pressImage, false);
}

void KySuperButton::slotButtonReleased()
{
    // On a click, released comes after toggled, so without this test the normal picture would
    // cover the checked one.
    if (!isCheckable())
        m_icon->setImage(m_normalImage, false);
}

// Not checkable by default; the owner must call setCheckable(true), or the switch stays in its off
// position.
KySwitchBtn::KySwitchBtn(QWidget *parent) : QPushButton(parent) { }

QRect KySwitchBtn::knobRect() const
{
    // The knob keeps 6 pixels from the edges. At 60 by 30 its diameter is 18, and its left edge is
    // at 6 when off and at 60 - 30 + 6 = 36 when on, ending at 54. A height of 12 or less leaves
    // no room for it.
    const int h = height();
    const int diameter = h - 12;
    return QRect(isChecked() ? width() - h + 6 : 6, 6, diameter, diameter);
}

void KySwitchBtn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor track = isChecked() ? Theme::color(Theme::Color::Action) : Theme::color(Theme::Color::SwitchTrackOff);
    painter.setPen(QPen(track, 1));
    painter.setBrush(track);
    // Half the height of the inset track, so the ends are half circles: a height of 30 gives a
    // track of 28 and a radius of 14.
    const int radius = height() / 2 - 1;
    painter.drawRoundedRect(QRect(1, 1, width() - 2, height() - 2), radius, radius);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::white);
    // Drawn last, so the knob lies on top of the track.
    painter.drawEllipse(knobRect());
}

KyRadioButton::KyRadioButton(QWidget *parent) : QWidget(parent)
{
    // Has no pictures until setIconName supplies them.
    m_button = new KyImageButton(QString());
    m_label = new QLabel;
    m_label->setCursor(Qt::PointingHandCursor);
    m_label->setStyleSheet(Theme::sheet(u"font-size: 16px;color: @RemoteTextDark;"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    row->addWidget(m_button);
    row->addWidget(m_label);
    connect(m_button, &QPushButton::clicked, this, &KyRadioButton::sigButtonClicked);
    connect(m_button, &QPushButton::pressed, this, &KyRadioButton::sigButtonPressed);
    // A plain QLabel has no click signals, so its mouse events are watched in eventFilter.
    m_label->installEventFilter(this);
}

void KyRadioButton::setText(const QString &text)
{
    if (m_label)
        m_label->setText(text);
}

void KyRadioButton::setIconName(const QString &name)
{
    m_button->setIconName(name, QStringLiteral("svg"));
}

void KyRadioButton::setTextStyle(int size, const QColor &color)
{
    m_label->setStyleSheet(QStringLiteral("font-size: %1px;color: %2;").arg(size).arg(color.name()));
}

bool KyRadioButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_label) {
        if (event->type() == QEvent::MouseButtonPress) {
            Q_EMIT sigButtonPressed();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            // toggle() emits no clicked signal, so the click is reported once, by the next line.
            // The state changes first, as in a real click, and a receiver reads the new value. It
            // has an effect only on a checkable button.
            m_button->toggle();
            Q_EMIT sigButtonClicked();
        }
    }
    // The label's events are observed and not consumed.
    return QWidget::eventFilter(watched, event);
}
