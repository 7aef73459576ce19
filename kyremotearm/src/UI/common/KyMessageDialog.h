#pragma once

#include <QDialog>

class KyRemoteFramelessHelper;
class QLabel;
class QPushButton;
class QWidget;

struct KyMessageDialogForm
{
    QWidget *backWidget = nullptr;
    QPushButton *closeBtn = nullptr;
    QLabel *label = nullptr;
    QPushButton *cancelButton = nullptr;
    QPushButton *okButton = nullptr;
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The module's question and message box: a text, Cancel and OK; it can be neither moved nor
// resized. OK accepts, Cancel and the close button reject.
class KyMessageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyMessageDialog(QWidget *parent = nullptr);
    ~KyMessageDialog() override;

    void setText(const QString &text);
    void setOkText(const QString &text);
    void setCancelText(const QString &text);
    void setOkButtonVisible(bool visible);
    void setCancelButtonVisible(bool visible);
    void setCloseButtonVisible(bool visible);
    const KyMessageDialogForm &form() const { return ui; }

Q_SIGNALS:
    void finash();
    void cancel();
    void close();

private Q_SLOTS:
    void on_okButton_clicked();
    void on_cancelButton_clicked();
    void on_closeBtn_clicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    KyMessageDialogForm ui;
    KyRemoteFramelessHelper *m_frameless = nullptr;
};
