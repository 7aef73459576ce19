#pragma once

#include "live/KyLiveTypes.h"

#include <QDialog>
#include <QJsonArray>
#include <memory>

class KyCalendarWidget;
struct KyCreateLiveDialogForm;

// The form that describes a live before it is created on the cloud platform. It checks the
// input and hands the record to its opener; times are the appliance's.
class KyCreateLiveDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int defaultLeadSec = 60;
    static constexpr int defaultLengthSec = 5400;

    explicit KyCreateLiveDialog(QWidget *parent = nullptr);
    ~KyCreateLiveDialog() override;

    void setLiveName(const QString &name);
    void setPosition(const QString &place);
    void setPublicNetworkLive(const bool &on);
    void setGradeSubjectList(const QJsonArray &grades, const QJsonArray &subjects);
    QDateTime startTime() const { return m_start; }
    QDateTime endTime() const { return m_end; }
    KyCalendarWidget *picker() const { return m_picker; }

Q_SIGNALS:
    void sigCreateLiveFinished(bool result, KyLiveInfo info);

private Q_SLOTS:
    void slotCreateBtnClicked();
    void slotLineEditTextChanged();
    void slotLiveTypeChanged();
    void slotPasswordUseChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool checkInput();
    KyLiveInfo liveInfo() const;
    void setStart(const QDateTime &start);
    void setEnd(const QDateTime &end);
    void moreClicked(bool checked);

    std::unique_ptr<KyCreateLiveDialogForm> ui;
    QDateTime m_start;
    QDateTime m_end;
    KyCalendarWidget *m_picker = nullptr;
};
