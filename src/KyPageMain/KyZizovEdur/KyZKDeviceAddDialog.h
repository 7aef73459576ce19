#pragma once

#include <QDialog>
#include <memory>

struct KyZKDeviceAddDialogForm;

// Asks for an appliance's IPv4 address; accepted only with a valid one.
class KyZKDeviceAddDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyZKDeviceAddDialog(QWidget *parent = nullptr);
    ~KyZKDeviceAddDialog() override;

    QString ip() const;
    const KyZKDeviceAddDialogForm &form() const { return *ui; }

private Q_SLOTS:
    void on_cancelButton_clicked();
    void on_okButton_clicked();

private:
    std::unique_ptr<KyZKDeviceAddDialogForm> ui;
};
