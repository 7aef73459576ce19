#pragma once

#include <QLineEdit>

class QPushButton;

// The course dialogs' plain text field: grey text while empty, white once typed into.
class KyCourseLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit KyCourseLineEdit(QWidget *parent = nullptr);
    void setPasswordMode();

public Q_SLOTS:
    void slotTextChanged(QString str);
};

enum KyLineEditType { Ky_LineEdit = 0, Ky_Calendar = 1 };

// A text field with an icon button at its right end, by default a clear button.
class KyCourseLineEditIcon : public QLineEdit
{
    Q_OBJECT
public:
    explicit KyCourseLineEditIcon(QWidget *parent = nullptr, KyLineEditType type = Ky_LineEdit);

    void setEditSize(int w, int h);
    void setIconPath(const QString &path);
    void setReadOnlyMode(bool readOnly);
    void setIconVisible(bool visible);
    bool isReadOnlyMode() const { return m_readOnly; }
    QString iconPath() const { return m_iconPath; }
    QPushButton *iconButton() const { return m_icon; }
    KyLineEditType editType() const { return m_type; }

Q_SIGNALS:
    void signalClicked();
    void signalIconClicked();

public Q_SLOTS:
    void slotIconClicked();
    void slotTextChanged(QString str);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeIcon();
    QString sheet(const char *textColour) const;

    QPushButton *m_icon = nullptr;
    QString m_iconPath;
    KyLineEditType m_type = Ky_LineEdit;
    bool m_readOnly = false;
};
