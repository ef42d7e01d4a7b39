#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Label.h"

/// The table on the world map's leaderboard panel. Its rows are fixed: no screen fetches real ones.
class Rank : public engine::Node {
public:
    static constexpr int kDayList = 0;
    static constexpr int kWeekList = 1;

    static engine::Ref<Rank> create() { return engine::create<Rank>(); }
    bool init();

    /// A table that is never built or shown, for `getServData` alone.
    static Rank* getInstance();
    std::vector<std::vector<std::string>> getServData() const { return {}; }
    void refreshList(int /*list*/) {}

    bool isWeekListShow() const { return listTitle->text() == "WEEK"; }
    /// Cuts the label's text until it fits the width.
    static void setLabelLen(engine::Label* label, float width);
    /// Colours the player's row if the network client knows it to be among the top five.
    void setSelfRankHightLight(bool week);
    void setTop1To5LabelWhite();
    void setSelfNameToListIfInTop5(int index);
    /// Shows a newly entered nickname in the player's own row.
    void showNickname();

private:
    /// The header, the top five, and the player's own row.
    using Column = std::array<engine::Label*, 7>;

    void onEnter() override;
    void tintRow(int row, engine::Color color);
    void writeNickname(int row);

    engine::Label* listTitle = nullptr;
    Column rankColumn{};
    Column scoreColumn{};
    Column nameColumn{};
};
