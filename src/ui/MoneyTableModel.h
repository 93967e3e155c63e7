#pragma once
#include <QAbstractTableModel>

#include "payout/MoneyListModel.h"

namespace brenvik::ui {

// The payout list as Qt sees it: every cell is asked of the core model when drawn, so no row
// is ever copied; sorting and the check boxes live in the core model too.
class MoneyTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit MoneyTableModel(MoneyListModel& list, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    // The core model was refilled or re-sorted: every row may have changed.
    void Reload();
    // The check boxes of every row may have changed.
    void ChecksChanged();

  signals:
    // A check box was ticked or unticked through the view.
    void CheckChanged();

  private:
    MoneyListModel& list_;
};

}  // namespace brenvik::ui
