#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// A busy dialog while an update from a local package runs.
class KyUpdateDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyUpdateDialog(QWidget *parent = nullptr);

    void setTitle(const QString &text);
    void setCloseVisible(bool visible);
    QString title() const;

private Q_SLOTS:
    void on_pbClose_clicked();

private:
    QLabel *lbTitle = nullptr;
    QPushButton *pbClose = nullptr;
};
