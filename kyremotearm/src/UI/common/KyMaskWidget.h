#pragma once

#include <QList>
#include <QWidget>

class QGridLayout;
class KyMessageDialog;

// Covers its parent window and takes its input; holds one centred content widget. Holes can
// be cut for widgets that stay usable under it.
class KyMaskWidget : public QWidget
{
    Q_OBJECT
public:
    explicit KyMaskWidget(QWidget *parent = nullptr);

    void addContentWidget(QWidget *content);
    // Covers the parent exactly, minus the given widgets at their screen positions.
    void updateClipRegion(const QList<QWidget *> &holes);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QGridLayout *m_grid = nullptr;
};

// The module's message dialog on a mask of its own.
class KyMaskMessageDialog : public KyMaskWidget
{
    Q_OBJECT
public:
    explicit KyMaskMessageDialog(QWidget *parent = nullptr);

    void setCancelText(const QString &text);
    void setText(const QString &text);
    void setOkText(const QString &text);
    void setCloseButtonVisible(bool visible);
    void showDialog();
    KyMessageDialog *dialog() const { return m_dialog; }

Q_SIGNALS:
    void sigMsgBoxFinished(int nResult);

public Q_SLOTS:
    void slotMsgBoxFinished(int nResult);

private:
    KyMessageDialog *m_dialog = nullptr;
};
