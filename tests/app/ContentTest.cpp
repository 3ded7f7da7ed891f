/*
 * Checks the game's content files for faults that would otherwise show up late, while playing. The
 * problem functions each return a list with one line a fault, so a test compares the list with an
 * empty one and a failure prints all that was found. ContentProblems loads everything and checks
 * the configuration, DialogProblems reads the lessons' phrases, and LessonKeyProblems searches the
 * raw JSON for the keys that lessons point at. The ContentFaults tests run these functions on a
 * small folder with known faults and expect the exact messages. Types must be registered before an
 * Assets object loads anything.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/RegisterTypes.h"
#include "core/components/CostComponent.h"
#include "core/progression/ConstGrowthFunctions.h"
#include "core/resources/ResourceConfig.h"
#include "devtools/RegisterTypes.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/scene/SceneTemplate.h"
#include "game/RegisterTypes.h"
#include "game/managers/ManagerConfig.h"
#include "game/prestige/PrestigeConfig.h"
#include "game/quests/QuestConfig.h"
#include "game/transport/TransportSystemConfig.h"
#include "game/tutorial/config/StepConfigs.h"
#include "game/tutorial/dialog/DialogsConfig.h"
#include "game/tutorial/scenarios/LessonSteps.h"
#include "game/wallet/PlayerResourcesModel.h"
#include "game/warehouses/WarehouseConfig.h"
#include "game/winery/WineryConfigs.h"
#include "screens/RegisterTypes.h"
#include "screens/quests/QuestTexts.h"

namespace {

using core::resources::ResourceConfig;

/// Every resource id that code and saved records name.
const std::vector<std::string> NamedResourceIds = {"resources/grapes",
                                                   "resources/grapes_pack",
                                                   "resources/barrel",
                                                   "resources/barrel_aged",
                                                   "resources/bottles",
                                                   "resources/bottles_pack",
                                                   "resources/soft",
                                                   "resources/hard",
                                                   "resources/manager_coin",
                                                   "resources/manager_card",
                                                   "resources/cheese",
                                                   "resources/wineglass",
                                                   "resources/prestice_coin",
                                                   "resources/press01_manager_cards",
                                                   "resources/press02_manager_cards",
                                                   "resources/cellar01_manager_cards",
                                                   "resources/cellar02_manager_cards",
                                                   "resources/cellar03_manager_cards",
                                                   "resources/bottling01_manager_cards",
                                                   "resources/bottling02_manager_cards",
                                                   "resources/bottling03_manager_cards",
                                                   "resources/packing01_manager_cards",
                                                   "resources/packing02_manager_cards",
                                                   "resources/packing03_manager_cards",
                                                   "resources/transport01_manager_cards",
                                                   "resources/unloading01_manager_cards",
                                                   "resources/warehouse01_manager_cards",
                                                   "resources/sales01_manager_cards",
                                                   "resources/sales02_manager_cards",
                                                   "resources/sales03_manager_cards",
                                                   "resources/sales04_manager_cards",
                                                   "resources/sales05_manager_cards",
                                                   "resources/tickets",
                                                   "resources/time_machine_1",
                                                   "resources/time_machine_2",
                                                   "resources/time_machine_3",
                                                   "resources/party"};

/// The game's own list of types, and the development tools' for the test scene that places them.
void Register(engine::TypeRegistry& types) {
    engine::RegisterEngineTypes(types);
    core::RegisterTypes(types);
    game::RegisterTypes(types);
    screens::RegisterTypes(types);
    devtools::RegisterTypes(types);
}

/// A picture named as interface images name theirs: a path with its extension, or one an SVG or PNG file completes.
bool ImageExists(const engine::Assets& assets, const std::string& image) {
    // An empty name is refused before any lookup. With a file Icons/A.svg, both "Icons/A.svg" and
    // "Icons/A" are found.
    return !image.empty() && (assets.Exists(image) || assets.Exists(image + ".svg") || assets.Exists(image + ".png"));
}

/// What is wrong with the content under the root, one line a fault; empty when all is well. Every content file
/// must load; the configuration is then checked for what loading alone cannot see.
std::vector<std::string> ContentProblems(engine::Assets& assets) {
    std::vector<std::string> problems;
    std::vector<engine::Asset*> configs;
    try {
        // Loading the root brings in every folder, so a broken file anywhere is met here. Configs
        // is then asked for again to get its assets as a list for the check of constants further
        // down.
        assets.LoadFolder("");
        configs = assets.LoadFolder("Configs");
    } catch (const engine::AssetError& error) {
        // A load error ends the checks with this one line, since the rest needs loaded
        // configurations. NameAFileThatRefersToAMissingAsset relies on it: its folder also lacks
        // resources/hard, yet one problem is expected.
        return {error.what()};
    }

    std::set<std::string> keys;
    for (engine::Asset* asset : assets.LoadFolder(ResourceConfig::Folder)) {
        const auto* resource = dynamic_cast<ResourceConfig*>(asset);
        if (!resource) {
            problems.push_back(asset->Path() + ": not a ResourceConfig");
            continue;
        }
        const std::string key = resource->GetKey();
        // The prefix alone is refused by its length: "resources/" has the right start but leaves
        // no name after it.
        if (!key.starts_with("resources/") || key.size() == std::string("resources/").size()) {
            problems.push_back(asset->Path() + ": the key \"" + key + "\" is not resources/ and a name");
        }
        // The insertion fails when the key is already in the set. The file that comes later is the
        // one reported, so soft_copy is blamed and not soft.
        if (!keys.insert(key).second) {
            problems.push_back(asset->Path() + ": a second configuration of " + key);
        }
        if (resource->GetName().empty()) {
            problems.push_back(asset->Path() + ": no name");
        }
        // Both pictures are required. A configuration that leaves out the warehouse sprite is
        // reported with an empty name, as the fault test expects.
        for (const std::string& sprite : {resource->GetSprite(), resource->GetWarehouseSprite()}) {
            if (!ImageExists(assets, sprite)) {
                problems.push_back(asset->Path() + ": no image \"" + sprite + "\"");
            }
        }
    }
    // Checked in one direction: each named id needs a configuration, while a configured resource
    // that is not in the list is no fault.
    for (const std::string& id : NamedResourceIds) {
        if (!keys.contains(id)) {
            problems.push_back("no configuration of " + id);
        }
    }

    // The wallet holds each of its resources once, and every currency the game pays with without limit.
    if (const auto* wallet =
            assets.Load<game::wallet::PlayerResourcesConfig>(game::wallet::PlayerResourcesModel::ConfigPath)) {
        std::set<std::string> slots;
        for (const game::warehouses::SlotConfig& slot : wallet->ResourcesConfig().SlotConfigs) {
            // A slot without a resource gets an empty id, which is reported below even the first
            // time it occurs.
            const std::string id = slot.ResourceConfig() ? slot.ResourceConfig()->GetKey() : std::string();
            if (!slots.insert(id).second || id.empty()) {
                problems.push_back("the wallet names \"" + id + "\" twice or not at all");
            }
        }
        // Looked up in the set filled above, so this has to follow the loop over the slots.
        for (const char* id : {"resources/soft", "resources/hard", "resources/manager_coin", "resources/tickets"}) {
            if (!slots.contains(id)) {
                problems.push_back(std::string("the wallet has no slot for ") + id);
            }
        }
    } else {
        problems.push_back(std::string("no wallet at ") + game::wallet::PlayerResourcesModel::ConfigPath);
    }

    // Other kinds of asset give null in the cast and are passed over. A list of constants without
    // entries has no value to give for any level.
    for (engine::Asset* asset : configs) {
        if (const auto* list = dynamic_cast<core::progression::ConstListGrowthFunction*>(asset);
            list && list->constsValues.empty()) {
            problems.push_back(asset->Path() + ": an empty list of constants");
        }
    }

    // Each manager is saved under a key of its own and levelled with cards of its own.
    std::set<std::string> managerKeys;
    std::set<std::string> cardIds;
    // Managers are picked by type from all of Configs, so one in a new subfolder is checked
    // without a change here.
    for (auto* manager : assets.LoadAll<game::managers::ManagerConfig>("Configs")) {
        const auto& metadata = manager->Metadata();
        // The empty key is tested first and so never enters the set. Two managers without a key
        // are therefore each reported for that, not as a pair.
        if (metadata.KeyHolder.GetKey().empty() || !managerKeys.insert(metadata.KeyHolder.GetKey()).second) {
            problems.push_back(manager->Path() + ": no key of its own");
        }
        const auto* cards = manager->CardResourceConfig();
        // The order matters: the null check guards the two uses of cards after it, and the
        // insertion comes last so that a resource with a wrong name does not claim a place in the
        // set.
        if (!cards || !cards->GetKey().ends_with("_manager_cards") || !cardIds.insert(cards->GetKey()).second) {
            problems.push_back(manager->Path() + ": no card resource of its own");
        }
        if (!manager->ViewTemplate()) {
            problems.push_back(manager->Path() + ": no character");
        }
        if (!ImageExists(assets, metadata.Icon)) {
            problems.push_back(manager->Path() + ": no image \"" + metadata.Icon + "\"");
        }
    }

    // Transport systems carry at least one unit at every level, under keys of their own; the first truck level is
    // bought before the first 100 coins are spent.
    std::set<std::string> transportKeys;
    for (auto* system : assets.LoadAll<game::transport::TransportSystemConfig>("Configs")) {
        if (system->KeyHolder.GetKey().empty() || !transportKeys.insert(system->KeyHolder.GetKey()).second) {
            problems.push_back(system->Path() + ": no key of its own");
        }
        // Both ends are included: with a MaxLevel of 3, levels 0, 1, 2 and 3 are asked, and with 0
        // the starting level is still checked.
        for (int level = 0; level <= system->MaxLevel; ++level) {
            if (system->CapacityProgression.GetValue(level) < 1) {
                problems.push_back(system->Path() + ": carries nothing at level " + std::to_string(level));
            }
        }
        // This rule binds the one system with this key. A first level at 100 passes and one at 101
        // is reported, as is another type or a start level other than 0.
        if (system->KeyHolder.GetKey() == "Truck_01" &&
            (system->Type != game::transport::TransportType::Truck || system->StartLevel != 0 ||
             system->CostProgression.GetValue(0) > 100)) {
            problems.push_back(system->Path() + ": the first truck must start unbought and cost at most 100");
        }
    }

    // Every prestige level that can be reached has its configuration.
    for (auto* prestige : assets.LoadAll<game::prestige::PrestigeMainConfig>("Configs")) {
        if (prestige->Key().empty() || prestige->PrestigeConfigs().empty()) {
            problems.push_back(prestige->Path() + ": no key or no levels");
        }
        for (const auto& level : prestige->PrestigeConfigs()) {
            // The null check comes first, because the multiplier is read through the level. A
            // multiplier of 1 passes and one of 0 is reported.
            if (!level || level->GetPrestigeResourceRewards().Multiplier() < 1) {
                problems.push_back(prestige->Path() + ": a level without configuration or multiplier");
            }
        }
    }

    // Quests: a library of at least three categories, each quest under a key of its own that its fields give, with
    // a target, an update method, an icon, a reward and a title whose tags its kind fills; one of them pays the wine
    // bar's party coins, which nothing else grants.
    bool paysParty = false;
    // Summed over the quests of all libraries. The total is used again below as the highest party
    // level that quests can lead to.
    double partyCoins = 0;
    // Quest keys are compared across all libraries, while the categories below are counted for
    // each library by itself.
    std::set<std::string> questKeys;
    for (auto* library : assets.LoadAll<game::quests::QuestLibraryConfig>("Configs")) {
        std::set<std::string> categories;
        for (const game::quests::QuestConfig* quest : library->QuestConfigs()) {
            if (!quest) {
                problems.push_back(library->Path() + ": an empty entry");
                // The remaining checks all read through the quest, so an empty entry ends here.
                continue;
            }
            const auto& metadata = quest->Metadata();
            categories.insert(metadata.Category.Name);
            // A key passes when it has the prefix, was not seen before and equals what the quest
            // makes from its own fields. Changing one of those fields without renewing the stored
            // key is therefore reported.
            if (!metadata.Key.starts_with("quest/") || !questKeys.insert(metadata.Key).second ||
                metadata.Key != quest->GenerateKey()) {
                problems.push_back(quest->Path() + ": key \"" + metadata.Key + "\" is not its own generated key");
            }
            const int method = static_cast<int>(quest->UpdateMethod());
            // Written as a negated comparison so that a target that is not a number fails along
            // with 0 and negative ones. The first reward is read after the check for an empty
            // list, and it alone must have its resource here.
            if (!(quest->TargetValue() > 0) || (method != 1 && method != 2) || !ImageExists(assets, metadata.Icon) ||
                metadata.RewardData.Items().empty() || !metadata.RewardData.Items()[0].ResourceConfig) {
                problems.push_back(quest->Path() + ": no target, update method, icon or reward");
            }
            // The title is built by the same function and resource names that the screens use. An
            // opening brace still in the result belongs to a tag that was not filled.
            const std::string title = screens::quests::GetFormattedTitleText(
                *quest, screens::quests::ResourceNameInterpreter(), core::formatting::DoubleExtensions());
            if (title.find('{') != std::string::npos) {
                problems.push_back(quest->Path() + ": the title \"" + title + "\" keeps a tag");
            }
            // A quest that asks for goods in store asks for no more than its warehouses can hold.
            if (const auto* stock = dynamic_cast<const game::quests::WarehouseTrackingQuestConfig*>(quest)) {
                // Room is added up over all the warehouses the quest names. With matching slots of
                // 8 and 5 it is 13, so a target of 13 passes and one of 14 is reported.
                double room = 0;
                for (const game::warehouses::WarehouseConfigSO* warehouse : stock->WarehouseConfigs()) {
                    for (const game::warehouses::SlotConfig& slot : warehouse->Config().SlotConfigs) {
                        // Slots are matched by the address of the resource's configuration, not by
                        // its key, so both sides must refer to the same loaded asset.
                        if (slot.ResourceConfig() == &stock->ResourceConfig()) {
                            room += slot.Capacity();
                        }
                    }
                }
                if (room < quest->TargetValue()) {
                    problems.push_back(quest->Path() + ": asks to store " +
                                       std::to_string(static_cast<long long>(quest->TargetValue())) +
                                       " where its warehouses hold " + std::to_string(static_cast<long long>(room)));
                }
            }
            // All rewards are searched, not just the first. A quest that pays 2 party coins and
            // another that pays 1 bring the total to 3.
            for (const auto& item : metadata.RewardData.Items()) {
                if (item.ResourceConfig && item.ResourceConfig->GetKey() == "resources/party") {
                    paysParty = true;
                    partyCoins += item.Value;
                }
            }
        }
        if (categories.size() < 3) {
            problems.push_back(library->Path() + ": fewer than three categories");
        }
    }
    // Content without any quest is not blamed for the missing reward, which keeps the small
    // folders of the fault tests free of this line.
    if (!questKeys.empty() && !paysParty) {
        problems.push_back("no quest pays resources/party");
    }

    // The wine bar has a party for every party level the quests' party coins reach, and its warehouse holds all
    // that each party needs, in every barrel kind it stocks.
    const auto bars = assets.LoadAll<game::warehouses::WarehouseConfigSO>("Configs/Winery");
    const auto kinds = assets.LoadAll<game::winery::WineryPrestigeResourceConfig>("Configs/Winery");
    // The need must fit into one slot: capacities are not added up as they are for quests above,
    // so two slots of 4 do not hold 6. A missing resource never fits.
    auto holds = [&bars](const core::resources::ResourceConfig* resource, int need) {
        for (const auto* bar : bars) {
            for (const game::warehouses::SlotConfig& slot : bar->Config().SlotConfigs) {
                if (resource && slot.ResourceConfig() == resource && need <= slot.Capacity()) {
                    return true;
                }
            }
        }
        return false;
    };
    for (auto* parties : assets.LoadAll<game::winery::WineryOrdersConfig>("Configs")) {
        const int reachable = static_cast<int>(partyCoins);
        // Levels count from 0, so reaching level 5 takes six parties. With 5 coins, a list of five
        // is reported and a list of six passes.
        if (static_cast<int>(parties->Configs.size()) <= reachable) {
            problems.push_back(parties->Path() + ": no party for level " + std::to_string(parties->Configs.size()) +
                               "; the quests' party coins reach level " + std::to_string(reachable));
        }
        for (std::size_t level = 0; level < parties->Configs.size(); ++level) {
            const game::winery::WineryOrderConfig& party = parties->Configs[level];
            // Cheese and glasses are needed once for each party. If either resource cannot be
            // loaded, holds answers false and the party is reported.
            bool fits = holds(assets.Load<ResourceConfig>("Configs/ResourcesConfigs/Cheese"), party.Cheese) &&
                        holds(assets.Load<ResourceConfig>("Configs/ResourcesConfigs/Wineglass"), party.Glasses);
            for (const auto* kind : kinds) {
                for (const auto& barrel : kind->Configs()) {
                    // Once false, the result stays false. Each barrel resource of each kind must
                    // have a slot for the party's full number of barrels, since the number is not
                    // shared out among the kinds.
                    fits &= holds(barrel.Resource(), party.Barrels);
                }
            }
            // One line covers all three faults, so a party is reported once however much is wrong
            // with it.
            if (party.Name.empty() || party.OrderTexts.empty() || !fits) {
                problems.push_back(parties->Path() + ": the party of level " + std::to_string(level) +
                                   " has no name, no message, or needs more than the bar holds");
            }
        }
    }
    return problems;
}

/// Every dialog the lessons show has phrases, and every highlight a phrase opens it also closes.
std::vector<std::string> DialogProblems(engine::Assets& assets) {
    std::vector<std::string> problems;
    if (auto* dialogs =
            assets.Load<game::tutorial::dialog::DialogsConfigSO>(game::tutorial::dialog::DialogsConfigSO::ConfigPath)) {
        // Problems come out in the order of this list, and the fault test reads the first two by
        // position. The keys must match the configuration letter for letter, unusual spellings
        // included.
        for (const char* key :
             {"ftue_start", "ftue_3_workers", "ftue_3_workers_complete", "ftue_truck", "ftue_3_plantators",
              "ftue_press", "ftue_more_facilities", "ftue_manager", "ftue_order_start", "ftue_order_accept",
              "ftue_order_reward", "ftue_teaser", "ftue_prestige_start", "ftue_prestige_end", "ftue_winery",
              "ftue_winery_order", "ftue_chesse_glass", "ftue_sleep", "ftue_wakeup"}) {
            const game::tutorial::dialog::DialogConfig* dialog = dialogs->Find(key);
            if (!dialog || dialog->RawPhrases().empty()) {
                problems.push_back(dialogs->Path() + ": no phrases for the dialog \"" + std::string(key) + "\"");
                // The dialog may be null here, and there is nothing to read phrases from.
                continue;
            }
            for (const std::string& phrase : dialog->RawPhrases()) {
                // Counts how often a tag occurs by searching on from one character past the last
                // find. "Hi <color1>there" gives 1 opening and 0 closing tags, so it is reported.
                auto count = [&phrase](const std::string& tag) {
                    std::size_t n = 0;
                    for (auto at = phrase.find(tag); at != std::string::npos; at = phrase.find(tag, at + 1)) {
                        ++n;
                    }
                    return n;
                };
                if (phrase.empty() || count("<color1>") != count("</color>")) {
                    problems.push_back(dialogs->Path() + ": \"" + phrase + "\" leaves a highlight open");
                }
            }
        }
        // Reported after all the phrases, which is why the fault test looks for this line at the
        // end of the list.
        if (!dialogs->ViewTemplate()) {
            problems.push_back(dialogs->Path() + ": no speech panel");
        }
    } else {
        problems.push_back("no dialogs' configuration");
    }
    return problems;
}

/// The lessons' blocks: those the game builds, and the one kept for trying the tutorial out.
const std::vector<std::string> LessonBlocks = {
    "Configs/Tutorial/ScenarioBlockMain", "Configs/Tutorial/ScenarioBlockOrder",
    "Configs/Tutorial/ScenarioBlockPrestige", "Configs/Tutorial/ScenarioBlockWinery",
    "Configs/Tutorial/ScenarioBlockTest"};

/// Every focus key a lesson points at, and every dialog it shows, is there: a lesson that waits for a key nothing
/// holds stalls the tutorial, and every lesson after it. Keys are held by focus components in scenes and templates,
/// or set by code: on the shop's production items, the transport upgrades, the store's offers and Luigi's unlock.
std::vector<std::string> LessonKeyProblems(engine::Assets& assets, const std::filesystem::path& root) {
    std::set<std::string> focusKeys;
    // A focus component in a scene or template, or in the overrides of a template's use.
    const std::regex focus(
        R"re("(?:type"\s*:\s*")?Focus(UiObject|WorldObject|UiObjectDisabled)"\s*(?:,|:\s*\{)\s*"_key"\s*:\s*"([^"]+)")re");
    // The key may stand many lines below the type. The lazy match over any character, line breaks
    // included, stops at the first "_key" that follows.
    const std::regex production(R"re("type"\s*:\s*"ProductionConfig"[\s\S]*?"_key"\s*:\s*"([^"]+)")re");
    // Here "_key" has to be the first field inside KeyHolder; only spaces and line breaks may
    // stand between.
    const std::regex transport(R"re("KeyHolder"\s*:\s*\{\s*"_key"\s*:\s*"([^"]+)")re");
    // With the multiline flag, ^ matches at the start of each line, so an "id" counts when it is
    // the first thing on its line. One that follows another field on the same line is passed over.
    const std::regex offer(R"re(^\s*"id"\s*:\s*"([^"]+)")re", std::regex::multiline);
    // This pattern captures nothing. Finding the name is enough, as the key that belongs to it is
    // a fixed text.
    const std::regex luigi(R"re("Name"\s*:\s*"Luigi")re");
    // All files are read before any lesson is checked, since a lesson may point at a key held in
    // any of them. The raw text is searched instead of loaded assets, so the formatting of the
    // JSON matters to the patterns above.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") {
            continue;
        }
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        const std::string json = text.str();
        const std::string folder = entry.path().parent_path().filename().string();
        // The group tells which part of a match is the key: the focus pattern holds the
        // component's kind in group 1 and the key in group 2. The prefix turns a production key
        // such as press_production_1 into ftue/buy_production/press_production_1.
        auto collect = [&](const std::regex& pattern, int group, const std::string& prefix) {
            for (std::sregex_iterator it(json.begin(), json.end(), pattern), end; it != end; ++it) {
                focusKeys.insert(prefix + (*it)[group].str());
            }
        };
        // Focus components are looked for in files of any folder; the branches below add keys that
        // depend on the folder.
        collect(focus, 2, "");
        if (folder == "Productions") {
            collect(production, 1, "ftue/buy_production/");
        } else if (folder == "Transport") {
            collect(transport, 1, "");
        } else if (folder == "Offers") {
            collect(offer, 1, "");
        } else if (folder == "Managers" && std::regex_search(json, luigi)) {
            focusKeys.insert("ftue_luigi");
        }
    }
    const auto* dialogs =
        assets.Load<game::tutorial::dialog::DialogsConfigSO>(game::tutorial::dialog::DialogsConfigSO::ConfigPath);
    std::vector<std::string> problems;
    for (const std::string& path : LessonBlocks) {
        const auto* block = assets.Load<game::tutorial::config::ScenarioBlockConfig>(path);
        // A missing block is reported and the others are still checked, so the fault test sees one
        // such line for each of the four blocks it does not write.
        if (!block) {
            problems.push_back(path + ": missing");
            continue;
        }
        for (const auto& lesson : block->scenarios) {
            // The names of the block and the lesson go into the message, as the same key may be
            // used by several lessons.
            auto need = [&](const std::string& key) {
                if (!focusKeys.contains(key)) {
                    problems.push_back(path + ": " + lesson.name + " points at \"" + key + "\", which nothing holds");
                }
            };
            for (const auto& step : lesson.steps) {
                namespace cfg = game::tutorial::config;
                // Dialogs come first because their key is looked up among the dialogs, not among
                // the focus keys. If the dialogs' configuration did not load, each dialog step is
                // reported.
                if (const auto* dialog = dynamic_cast<const cfg::DialogStep*>(step.get())) {
                    if (!dialogs || !dialogs->Find(dialog->key)) {
                        problems.push_back(path + ": " + lesson.name + " shows \"" + dialog->key + "\", no dialog");
                    }
                } else if (const auto* keyed = dynamic_cast<const cfg::KeyedStepConfig*>(step.get())) {
                    need(keyed->key);
                } else if (dynamic_cast<const game::tutorial::scenarios::OrderCharacterFingerStep*>(step.get())) {
                    // This step names no single key. It stands for three, the prefix followed by
                    // 0, 1 and 2, and each of them must be held.
                    for (int index = 0; index < 3; ++index) {
                        need(game::tutorial::scenarios::OrderCharacterFingerStep::KeyPrefix + std::to_string(index));
                    }
                }
            }
        }
    }
    return problems;
}

TEST(Content, EveryAssetLoadsAndItsReferencesLeadSomewhere) {
    engine::TypeRegistry types;
    Register(types);
    engine::Assets assets(VENDANGE_TEST_ASSETS, types);
    // Comparing whole lists and not just their size makes a failure print each problem.
    EXPECT_EQ(ContentProblems(assets), std::vector<std::string>{});

    // Every kind of growth function has a shared asset for levelled values to point at.
    std::set<std::string> functions;
    for (engine::Asset* asset : assets.LoadFolder("Configs")) {
        // The name is taken from the asset's actual type, not from the base class, and the set
        // counts several assets of one type once.
        if (dynamic_cast<core::progression::GrowthFunction*>(asset)) {
            functions.insert(std::string(types.NameOf(typeid(*asset))));
        }
    }
    // The registry knows how many types derive from GrowthFunction. A newly registered one without
    // an asset under Configs makes the left side smaller and fails here.
    EXPECT_EQ(functions.size(), types.NamesOf<core::progression::GrowthFunction>().size());
}

// A template's references are only resolved when it is first built, so a window that is rarely opened would show a
// broken one late, to the player. Every template and scene is resolved here.
TEST(Content, EveryTemplateResolvesItsReferences) {
    engine::TypeRegistry types;
    Register(types);
    engine::Assets assets(VENDANGE_TEST_ASSETS, types);
    std::vector<std::string> problems;
    for (engine::Asset* asset : assets.LoadFolder("")) {
        if (const auto* scene = dynamic_cast<const engine::SceneTemplate*>(asset)) {
            try {
                // The error is caught inside the loop, so one broken template does not hide those
                // after it.
                scene->Prepare(assets);
            } catch (const engine::AssetError& error) {
                problems.emplace_back(error.what());
            }
        }
    }
    EXPECT_EQ(problems, std::vector<std::string>{});
}

/// The same checks on a small root of broken content, so that the test above can be trusted to fail.
class ContentFaults : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so root and types are ready although they are
    // declared further down. The folder is emptied first, in case an earlier run ended before its
    // destructor.
    ContentFaults() {
        Register(types);
        std::filesystem::remove_all(root);
        for (const std::string& id : NamedResourceIds) {
            // Left out on purpose: this is the one named resource without a configuration, which
            // gives the tests a known gap to find.
            if (id != "resources/hard") {
                // The prefix "resources/" is 10 characters long, so resources/soft is written to
                // soft.json. One sprite is named without its extension and one with it, which
                // takes ImageExists through both forms.
                Write(std::string(ResourceConfig::Folder) + "/" + id.substr(10) + ".json",
                      R"({"type":"ResourceConfig","_key":")" + id +
                          R"(","_resourceName":"x","_sprite":"Icons/A","_warehouseSprite":"Icons/A.svg"})");
            }
        }
        Write("Icons/A.svg", "<svg/>");
    }
    // The parent is the folder named after the test, so this removes it together with the assets
    // folder inside.
    ~ContentFaults() override { std::filesystem::remove_all(root.parent_path()); }

    // Missing folders are made on the way. The stream is a temporary and closes at the end of its
    // statement, so the file is complete before an Assets object reads it.
    void Write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path) << text;
    }

    // Each test its own folder: the tests of this suite may run at the same time.
    std::filesystem::path root =
        std::filesystem::path(::testing::TempDir()) /
        ("content-faults-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) / "assets";
    engine::TypeRegistry types;
};

TEST_F(ContentFaults, NameEveryDanglingReference) {
    // One file with three faults: its key is already taken by soft.json, its sprite does not
    // exist, and its warehouse sprite is not given.
    Write("Configs/ResourcesConfigs/soft_copy.json",
          R"({"type":"ResourceConfig","_key":"resources/soft","_resourceName":"x","_sprite":"Icons/Gone"})");
    Write("Configs/GrowthFunctions/Empty.json", R"({"type":"ConstListGrowthFunction","constsValues":[]})");
    // The text stops in the middle of a path; each use below adds the resource's name and closes
    // the braces. The wallet gets soft twice and no slot for hard.
    const std::string slot = R"({"_resource":"Configs/ResourcesConfigs/)";
    Write("Configs/CommonConfigs/PlayerResources.json",
          R"({"type":"PlayerResourcesConfig","_resourcesConfig":{"_key":"W","SlotConfigs":[)" + slot + R"(soft"},)" +
              slot + R"(manager_coin"},)" + slot + R"(tickets"},)" + slot + R"(soft"}]}})");
    engine::Assets assets(root, types);
    // The order is part of the expectation: faults of single resources, then missing ids, then the
    // wallet, then the other configurations, just as ContentProblems goes through them.
    EXPECT_EQ(ContentProblems(assets),
              (std::vector<std::string>{
                  "Configs/ResourcesConfigs/soft_copy: a second configuration of resources/soft",
                  "Configs/ResourcesConfigs/soft_copy: no image \"Icons/Gone\"",
                  "Configs/ResourcesConfigs/soft_copy: no image \"\"",
                  "no configuration of resources/hard",
                  "the wallet names \"resources/soft\" twice or not at all",
                  "the wallet has no slot for resources/hard",
                  "Configs/GrowthFunctions/Empty: an empty list of constants",
              }));
}

TEST(Content, EveryDialogOfTheLessonsHasPhrasesThatCloseTheirHighlights) {
    engine::TypeRegistry types;
    Register(types);
    engine::Assets assets(VENDANGE_TEST_ASSETS, types);
    EXPECT_EQ(DialogProblems(assets), std::vector<std::string>{});
}

TEST_F(ContentFaults, NameADialogThatLeavesAHighlightOpen) {
    // One dialog with an unclosed highlight, and no view template. The other 18 dialogs that the
    // lessons show are left out.
    Write("Configs/Tutorial/Dialogs.json",
          R"({"type":"DialogsConfigSO","_dialogConfigs":[{"_key":"ftue_start","_phrases":["Hi <color1>there"]}]})");
    engine::Assets assets(root, types);
    const std::vector<std::string> problems = DialogProblems(assets);
    // Guards the access by position below. The full list has 20 lines: one open highlight, 18
    // dialogs without phrases and the missing panel.
    ASSERT_GE(problems.size(), 3U);
    EXPECT_EQ(problems[0], "Configs/Tutorial/Dialogs: \"Hi <color1>there\" leaves a highlight open");
    EXPECT_EQ(problems[1], "Configs/Tutorial/Dialogs: no phrases for the dialog \"ftue_3_workers\"");
    EXPECT_EQ(problems.back(), "Configs/Tutorial/Dialogs: no speech panel");
}

TEST(Content, EveryKeyTheLessonsPointAtOrShowIsThere) {
    engine::TypeRegistry types;
    Register(types);
    engine::Assets assets(VENDANGE_TEST_ASSETS, types);
    // The folder is given twice, because blocks and dialogs are loaded as assets while the focus
    // keys are searched for in the files themselves.
    EXPECT_EQ(LessonKeyProblems(assets, VENDANGE_TEST_ASSETS), std::vector<std::string>{});
}

TEST_F(ContentFaults, NameALessonKeyThatNothingHolds) {
    Write("Configs/Tutorial/Dialogs.json",
          R"({"type":"DialogsConfigSO","_dialogConfigs":[{"_key":"ftue_start","_phrases":["Hi"]}]})");
    // Holds ftue_vineyard through a focus component; the next file holds Truck_01 through its
    // folder and KeyHolder. Lesson steps that point at these two must raise no problem.
    Write("Templates/Button.json", R"({"components":[{"type": "FocusUiObject", "_key": "ftue_vineyard"}]})");
    Write("Configs/Transport/Truck.json", R"({"KeyHolder": {"_key": "Truck_01"}})");
    Write("Configs/Tutorial/ScenarioBlockMain.json",
          R"({"type":"ScenarioBlockConfig","scenarios":[{"name":"A","steps":[)"
          R"({"type":"DialogStep","key":"ftue_start"},{"type":"DialogStep","key":"ftue_truck"},)"
          R"({"type":"FingerStep","key":"ftue_vineyard"},{"type":"FingerStep","key":"Truck_01"},)"
          R"({"type":"CameraStep","key":"ftue_cellar_1"},{"type":"FingerStep","key":"ftue_luigi"}]}]})");
    engine::Assets assets(root, types);
    const std::vector<std::string> problems = LessonKeyProblems(assets, root);
    // Three faults come from the lesson itself: a dialog that is not there and two keys that
    // nothing holds. The four blocks that were not written add one line each, which makes 7.
    ASSERT_EQ(problems.size(), 7U);
    EXPECT_EQ(problems[0], "Configs/Tutorial/ScenarioBlockMain: A shows \"ftue_truck\", no dialog");
    EXPECT_EQ(problems[1], "Configs/Tutorial/ScenarioBlockMain: A points at \"ftue_cellar_1\", which nothing holds");
    EXPECT_EQ(problems[2], "Configs/Tutorial/ScenarioBlockMain: A points at \"ftue_luigi\", which nothing holds");
    EXPECT_EQ(problems[3], "Configs/Tutorial/ScenarioBlockOrder: missing");
}

/// A configuration with a levelled price, as upgrade configurations hold them.
struct PricedConfig : engine::Asset {
    core::components::CostComponent price;
    // Ties the JSON field "price" to the member, so that loading goes on into the cost and meets
    // the reference inside it.
    void Describe(engine::Fields& f) override { f("price", price); }
};

TEST_F(ContentFaults, NameAFileThatRefersToAMissingAsset) {
    // Registered for this test alone, and before the assets are loaded, as the file below names
    // the type.
    types.Register<PricedConfig, engine::Asset>("PricedConfig");
    Write("Configs/Upgrades/Press.json",
          R"({"type":"PricedConfig","price":{"_resourceConfig":"Configs/ResourcesConfigs/soft",)"
          R"("_cost":{"_growthFunction":"Configs/GrowthFunctions/Gone"}}})");
    engine::Assets assets(root, types);
    // The message starts with the last part of the root, "assets", followed by the file and the
    // place inside its JSON. The price's own resource exists, so the growth function is the one
    // reference that fails.
    EXPECT_EQ(ContentProblems(assets),
              std::vector<std::string>{"assets/Configs/Upgrades/Press.json: /price/_cost: _growthFunction: no asset of "
                                       "the expected type at \"Configs/GrowthFunctions/Gone\""});
}

}  // namespace
