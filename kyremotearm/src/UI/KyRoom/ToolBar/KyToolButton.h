#pragma once

#include "KyRemoteButtons.h"

class QHBoxLayout;
class QPushButton;
class QVBoxLayout;

// A tool of the room's tool bar: a picture over a text, and an optional info tip. Once made
// checkable its users listen to toggled(bool).
class KyToolButton : public KyImageButton
{
    Q_OBJECT
public:
    // The design width; a longer text makes the tool wider.
    static constexpr int Width = 100;

    explicit KyToolButton(const QString &iconPath, QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const;
    void setCheckable(bool c);
    void setChecked(bool c);
    void setEnabled(bool e);
    void setTipVisible(bool visible);

    KyImageButton *iconButton() const { return m_iconButton; }
    QPushButton *textButton() const { return m_textButton; }
    QPushButton *tipButton() const { return m_tipButton; }
    QString iconPath() const { return m_iconPath; }

Q_SIGNALS:
    void tipButtonClicked();

public Q_SLOTS:
    void slotButtonChecked(bool c);
    void slotButtonClicked();

private:
    void fitText();

    QVBoxLayout *m_layout = nullptr;
    QHBoxLayout *m_textRow = nullptr;
    KyImageButton *m_iconButton = nullptr;
    QPushButton *m_textButton = nullptr;
    QPushButton *m_tipButton = nullptr;
    QString m_iconPath;
};
