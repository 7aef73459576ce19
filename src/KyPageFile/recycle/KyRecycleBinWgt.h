#pragma once

#include "recycle/RecycleFileInfo.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QWidget>

class QListView;
class QStandardItemModel;
class KyRecycleItemDelegate;

// The recycle-bin list: folders first, each group most recently deleted first, nine to a
// page. It sends nothing; the file page asks and hands it the service's "file_list".
class KyRecycleBinWgt : public QWidget
{
    Q_OBJECT
    // The names of the rows on show, one a line, for screen readers and scripts.
    Q_PROPERTY(QString text READ shownText)
public:
    static constexpr int PageSize = 9;
    enum Role { InfoRole = Qt::UserRole + 1, CheckRole = Qt::UserRole + 2 };

    explicit KyRecycleBinWgt(QWidget *parent = nullptr);

    void setFileList(const QJsonObject &reply);
    void setPage(int page, bool notify);
    int currentPage() const { return m_curPage; }
    void clear();
    QJsonArray checkedItems() const;
    bool isAllChecked() const;
    void setAllChecked(bool on);
    int totalCount() const { return int(m_folders.size() + m_files.size()); }
    QListView *listView() const { return m_listView; }
    QString shownText() const;

    static RecycleFileInfo parseEntry(const QJsonObject &o);

Q_SIGNALS:
    void sigUpdatePageIndex(int iCurPage, int iTotalCount);
    void sigItemPressed();

private:
    QListView *m_listView = nullptr;
    QStandardItemModel *m_model = nullptr;
    KyRecycleItemDelegate *m_delegate = nullptr;
    int m_curPage = 1;
    QList<RecycleFileInfo> m_folders;
    QList<RecycleFileInfo> m_files;
};
