// Files dropped on the pack list: the list takes local files and folders and hands their paths
// on once the drop is over.
#pragma once

#include <QObject>

#include <functional>
#include <string>
#include <vector>

class QAbstractItemView;

class TPackDrops : public QObject {
  public:
    using Handler = std::function<void(const std::vector<std::string>& paths)>;

    // Lets `list` take drops of local files; `handler` runs from the event loop after the drop.
    TPackDrops(QAbstractItemView& list, Handler handler);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Handler handler_;
};

// True when every path names a ".zip" file (any letter case): a drop that installs packs.
bool AllPackArchives(const std::vector<std::string>& paths);
