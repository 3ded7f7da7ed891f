/*
 * Answers play scripts from the running game's project container and acts on the game through that
 * same container. Design event queries go to an analytics probe built over it as well. It
 * overrides every query and action of the interface, including those with a default that answers
 * "nothing".
 */
#pragma once

#include "app/AnalyticsProbe.h"
#include "app/PlayProbe.h"
#include "engine/container/Container.h"

namespace app {

/// The play-script probe over the running game's project-wide services. Features that the game has not bound
/// answer as absent.
class GameProbe : public IPlayProbe {
public:
    // Both the probe and its analytics part are given the same container, so the two read one
    // running game.
    explicit GameProbe(engine::Container& project) : _project(project), _analytics(project) {}

    bool Offers(PlayFeature feature) const override;
    std::optional<double> WalletAmount(std::string_view id) const override;
    bool Grant(std::string_view id, double amount) override;
    std::vector<std::string> DesignEvents() const override { return _analytics.DesignEvents(); }
    engine::SceneObject* FocusTarget(std::string_view key) const override;
    std::optional<glm::vec2> FocusScreenPoint(std::string_view key) const override;
    std::optional<PlayerMove> NextMove() override;
    std::vector<glm::vec2> WorldTaps() const override;
    bool LessonRunning() const override;
    bool Fields(FieldsAction action) override;
    std::optional<int> TransportLevelUp(std::string_view key) override;
    bool Burst(std::string_view id) override;
    bool Stock(std::string_view warehouseKey, std::string_view id, double amount) override;
    bool Upgrade(std::string_view productionKey, UpgradeTrack track) override;
    bool Order(std::string_view action) override;
    bool Point(std::string_view key) override;
    std::vector<std::string> UnsavedRecords() override;
    std::vector<std::pair<std::string, double>> Prices() const override;

private:
    // Held by reference, not owned: the container has to outlive the probe.
    engine::Container& _project;
    AnalyticsProbe _analytics;
};

}  // namespace app
