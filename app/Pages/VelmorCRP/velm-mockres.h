#pragma once
// The mock-result report: every competence's last saved score and grade, level by level, in
// five tables (deck management, engine management, deck operational, engine operational,
// GMDSS). It reads the results store once, when it is created. When the store cannot write, a
// notice above the tables says so (and says so again once writing works). A click on a row (or
// Enter on it) asks for that competence's history.

#include <QWidget>

#include <memory>

namespace velmor {

class PreferencesRegistry;
struct CompetenceEntry;

class VelmMockResult final : public QWidget {
    Q_OBJECT
public:
    explicit VelmMockResult(PreferencesRegistry& preferences);
    ~VelmMockResult() override;

signals:
    void historyRequested(const velmor::CompetenceEntry& entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct VelmMockResultState;

    void buildTables(QWidget* content);
    // Reads every row's grade and score from the results store, then shows them.
    void retrieve();
    void showRows();
    void showSaveStatus();

    std::unique_ptr<VelmMockResultState> state_;
};

}  // namespace velmor
