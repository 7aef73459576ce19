#pragma once

#include <QHash>
#include <QList>
#include <QWidget>
#include <utility>

class QComboBox;
class QPushButton;

// The meeting panel: for each microphone (and for "no one speaks") the camera channel and
// preset that the voice switching shows. Every change goes out at once.
class KyDirectMeeting : public QWidget
{
    Q_OBJECT
public:
    static constexpr int rowCount = 41;
    static constexpr int presetCount = 8;

    explicit KyDirectMeeting(QWidget *parent = nullptr);

    void initData();
    void updateChannelName();
    void updateIndex(int row);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_pbAll_clicked(bool checked);
    void on_pbSave_clicked();

private:
    struct RowRecord
    {
        bool valid = false;
        QWidget *widget = nullptr;
        QComboBox *camera = nullptr;
        QComboBox *preset = nullptr;
        QPushButton *onOff = nullptr;
    };
    void initUi();
    QJsonObject entry(int row) const;

    QHash<int, RowRecord> m_rows;
    // The panel's sheets, until it is first shown.
    QList<std::pair<QWidget *, QString>> m_sheets;
    QWidget *m_rowsHost = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_save = nullptr;
};
