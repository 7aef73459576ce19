#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// The pager under a paged list: arrows, the first and last page, five numbered buttons with
// "..." jumps on either side, and a "Go to" box. Buttons are made once and reused.
class KyPageControl : public QWidget
{
    Q_OBJECT
public:
    explicit KyPageControl(QWidget *parent = nullptr);

    void setTotal(int totalCount, int page, int pageSize);
    void setCurrentPage(int page);
    int curPage() const { return m_current; }
    int totalCount() const { return m_totalCount; }
    int pageCount() const { return m_pages; }

Q_SIGNALS:
    void pageChanged(int currentPage);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updatePageButtons();
    void go(int page);
    void markCurrent(QPushButton *button, bool current);
    void sizeForNumber(QPushButton *button, int page);
    QPushButton *makeButton(const char *name, const QString &text);

    int m_current = 1;
    int m_pageSize = 10;
    int m_pages = 0;
    int m_totalCount = 0;
    bool m_leftMore = false;
    bool m_rightMore = false;

    QLabel *m_goLabel = nullptr;
    QLineEdit *m_goEdit = nullptr;
    QLabel *m_countLabel = nullptr;
    QPushButton *m_prev = nullptr;
    QPushButton *m_first = nullptr;
    QPushButton *m_leftDots = nullptr;
    QPushButton *m_numbers[5] = {};
    QPushButton *m_rightDots = nullptr;
    QPushButton *m_last = nullptr;
    QPushButton *m_next = nullptr;
};
