#pragma once

#include <QDialog>
#include <memory>

struct KyRestoreDefaultDialogForm;

// Confirms a factory reset and collects its two options; the caller sends the command.
class KyRestoreDefaultDialog : public QDialog
{
    Q_OBJECT
public:
    explicit KyRestoreDefaultDialog(QWidget *parent = nullptr);
    ~KyRestoreDefaultDialog() override;

    void setUnbindVisible(bool visible);
    void getOptions(bool &formatDisk, bool &unbind) const;

private Q_SLOTS:
    void on_pbOk_clicked();
    void on_pbCancel_clicked();

private:
    std::unique_ptr<KyRestoreDefaultDialogForm> ui;
};
