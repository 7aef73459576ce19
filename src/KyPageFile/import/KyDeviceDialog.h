#pragma once

#include <QDialog>
#include <QJsonObject>
#include <memory>

class QButtonGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;

struct KyDeviceDialogForm
{
    Q_DECLARE_TR_FUNCTIONS(KyDeviceDialog)
public:
    QWidget *widget = nullptr;
    QLabel *label = nullptr;
    QWidget *widget_3 = nullptr;
    QHBoxLayout *horizontalLayout_2 = nullptr;
    QPushButton *cancelBtn = nullptr;

    void setupUi(QDialog *dialog);
};

// The first step of a picture import: one large button per drive the appliance reports;
// returns the chosen drive's mount path and type. A USB drive going away closes it.
class KyDeviceDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int buttonWidth = 191;
    static constexpr int buttonSpacing = 12;

    explicit KyDeviceDialog(QWidget *parent = nullptr);
    ~KyDeviceDialog() override;

    QString selectedPath() const { return m_path; }
    QString selectedType() const { return m_type; }
    QButtonGroup *buttons() const { return m_group; }

public Q_SLOTS:
    void slotUdiskAdd(QJsonObject json);
    void slotUdiskDelete(QJsonObject json);
    void on_cancelBtn_clicked();

private:
    void initUi();

    std::unique_ptr<KyDeviceDialogForm> ui;
    QButtonGroup *m_group = nullptr;
    QString m_path;
    QString m_type;
};
