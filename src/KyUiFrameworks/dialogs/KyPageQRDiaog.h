#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;

// A QR code through which viewers join a live broadcast with their phones.
class KyPageQRDiaog : public QDialog
{
    Q_OBJECT
public:
    explicit KyPageQRDiaog(QWidget *parent = nullptr);

    void setQRCodePixmap(const QPixmap &pixmap);
    QPixmap shownPixmap() const;

private Q_SLOTS:
    void on_okBtn_clicked();

private:
    QLabel *qrLabel = nullptr;
};
