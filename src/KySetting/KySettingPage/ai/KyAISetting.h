#pragma once

#include <QJsonObject>
#include <QWidget>
#include <memory>

class QComboBox;
class QRadioButton;
struct KyAISettingForm;

// The AI analysis form: the analysis mode, the two analysed views of each mode with their
// sources, the student camera's position, speech recognition, the head-count display on the
// home page and the automatic report.
class KyAISetting : public QWidget
{
    Q_OBJECT
public:
    explicit KyAISetting(QWidget *parent = nullptr);
    ~KyAISetting() override;

    void initData();

public Q_SLOTS:
    void slotGetAI(const QJsonObject &reply);
    void slotAITypeChanged();

private Q_SLOTS:
    void on_pageAISaveBtn_clicked();
    void on_rbReportEnable_clicked();
    void on_rbReportDisable_clicked();

private:
    void sendAIInfo(const QString &name, QRadioButton *on, QComboBox *source);
    int cameraPosition(int mode) const;

    std::unique_ptr<KyAISettingForm> ui;
};
