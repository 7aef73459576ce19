#pragma once

#include "theme/KyTheme.h"

#include <QColor>
#include <QPushButton>
#include <QWidget>

class KyImageLabel;
class QLabel;
class QBoxLayout;

// A button drawn in a pair of colours (normal and pressed) by a generated style sheet.
class KyBackgroundButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyBackgroundButton(QWidget *parent = nullptr);
    // 3, 5 and 9 are the module's colour pairs; any other type changes nothing.
    void setColorType(int type);
    virtual void updateStyleSheet();

protected:
    QColor m_normal{Theme::color(Theme::Color::Action)};
    QColor m_pressed{Theme::color(Theme::Color::AccentPressed)};
    QColor m_checked{Theme::color(Theme::Color::Action)};
    QColor m_disabled{Theme::color(Theme::Color::Action)};
    int m_radius = 4;
};

// The colour-pair button with white text of a set size.
class KyPushButton : public KyBackgroundButton
{
    Q_OBJECT
public:
    using KyBackgroundButton::KyBackgroundButton;
    void setFontSize(int px) { m_fontSize = px; }
    void updateStyleSheet() override;

private:
    int m_fontSize = 20;
};

// The colour-pair button with a centred picture.
class KyRemoteIconButton : public KyBackgroundButton
{
    Q_OBJECT
public:
    explicit KyRemoteIconButton(QWidget *parent = nullptr);
    void setIconPath(const QString &path);
    KyImageLabel *iconLabel() const { return m_icon; }

private:
    QString m_iconPath;
    KyImageLabel *m_icon = nullptr;
};

// A transparent button that shows a border, red when hovered, pressed or checked.
class KyBorderButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyBorderButton(QWidget *parent = nullptr);
    void updateStyleSheet();

private:
    QColor m_normalBorder = Qt::transparent;
    int m_normalWidth = 1;
    QColor m_hoverBorder{Theme::color(Theme::Color::RemoteOutline)};
    int m_hoverWidth = 1;
};

// A button whose look in each state comes from a family of pictures: N.svg, N_press.svg,
// N_check.svg, ... each falling back to a nearer state; its size is the picture's.
class KyImageButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyImageButton(const QString &name = {}, QWidget *parent = nullptr);
    void setIconName(const QString &name, const QString &suffix);
    QString iconName() const { return m_iconName; }

Q_SIGNALS:
    void buttonClicked();

public Q_SLOTS:
    void clickedSlot();

private:
    QString m_iconName;
};

// A bordered text button.
class KyTextButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KyTextButton(QWidget *parent = nullptr);
    void setBackgroundColor(const QColor &color) { m_normalBackground = color; }
    void setPressedBackgroundColor(const QColor &color) { m_pressedBackground = color; }
    void setTextColor(const QColor &color) { m_normalText = color; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    void setFontSize(int px) { m_fontSize = px; }
    void updateStyleSheet();

private:
    QColor m_border{Theme::color(Theme::Color::RemoteOutline)};
    int m_radius = 4;
    QColor m_pressedText{Theme::color(Theme::Color::Text)};
    int m_borderWidth = 1;
    int m_fontSize = 16;
    QColor m_normalBackground = Qt::transparent;
    QColor m_normalText{Theme::color(Theme::Color::RemoteOutline)};
    QColor m_pressedBackground{Theme::color(Theme::Color::RemoteOutline)};
    QColor m_disabledColor{Theme::color(Theme::Color::RemoteDisabled)};
};

// A picture and a text side by side; the picture follows pressed, checked and disabled.
class KySuperButton : public QPushButton
{
    Q_OBJECT
public:
    explicit KySuperButton(const QString &iconName = {}, QWidget *parent = nullptr);
    void setIconName(const QString &name, const QString &suffix);
    void setText(const QString &text);
    QString text() const;
    void setFontSize(int px);
    void setButtonEnabled(bool enabled);
    void setChecked(bool checked);
    void setButtonFixedSize(int width, int height);
    void setMargins(int margin);
    void setSpacing(int spacing);
    KyImageLabel *iconLabel() const { return m_icon; }
    QLabel *textLabel() const { return m_text; }

public Q_SLOTS:
    void slotButtonChecked(bool bCheck);
    void slotButtonPressed();
    void slotButtonReleased();

private:
    QString scaledSize() const;
    QString m_iconName;
    QString m_normalImage;
    QString m_pressImage;
    QString m_checkImage;
    QString m_disableImage;
    KyImageLabel *m_icon = nullptr;
    QLabel *m_text = nullptr;
    QBoxLayout *m_layout = nullptr;
    int m_fontSize = 20;
};

// A painted on/off switch.
class KySwitchBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit KySwitchBtn(QWidget *parent = nullptr);
    // The knob's rectangle in the current state.
    QRect knobRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A picture button with a label; a tap on the label counts as a tap on the button.
class KyRadioButton : public QWidget
{
    Q_OBJECT
public:
    explicit KyRadioButton(QWidget *parent = nullptr);
    void setText(const QString &text);
    void setIconName(const QString &name);
    void setTextStyle(int size, const QColor &color);
    KyImageButton *imageButton() const { return m_button; }
    QLabel *label() const { return m_label; }

Q_SIGNALS:
    void sigButtonClicked();
    void sigButtonPressed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    KyImageButton *m_button = nullptr;
    QLabel *m_label = nullptr;
};
