/*
 * Declares the widget that shows a device list and reports add and join requests without acting on
 * them. The form is only forward-declared, so the destructor has to be defined where its type is
 * complete.
 */
#pragma once

#include <QWidget>
#include <memory>

class KyZKDevicesSortModel;
struct KyZKDevicesViewForm;

// One device list with two faces: cards (the start) or a table.
class KyZKDevicesView : public QWidget
{
    Q_OBJECT
public:
    explicit KyZKDevicesView(QWidget *parent = nullptr);
    ~KyZKDevicesView() override;

    void setModel(KyZKDevicesSortModel *model);
    void setTableMode(bool table);
    bool tableMode() const;
    const KyZKDevicesViewForm &form() const { return *ui; }

Q_SIGNALS:
    void sigAddChanged(QString sn, bool isAdd);
    void sigJoinDevice(QString sn, QString ip);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void onSectionClicked(int column);

    std::unique_ptr<KyZKDevicesViewForm> ui;
    // Null until setModel is called.
    KyZKDevicesSortModel *m_model = nullptr;
};
