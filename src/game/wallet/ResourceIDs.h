/*
 * Names resource ids as constants, so that code can pass them to lookups such as
 * ResourceConfigsContainer::Resource, which compares the whole text, prefix included, with each
 * configuration's key.
 */
#pragma once

namespace game::wallet {

/// The resource ids that code and configuration name.
struct ResourceIDs {
    // These are plain character pointers: == between two of them compares addresses, so one side
    // has to be a std::string for the text to be compared.
    static constexpr const char* Grapes = "resources/grapes";
    // A pack has an id of its own, so it is looked up and counted apart from the unpacked
    // resource.
    static constexpr const char* Grapes_Pack = "resources/grapes_pack";
    static constexpr const char* Barrel = "resources/barrel";
    static constexpr const char* Barrel_Aged = "resources/barrel_aged";
    static constexpr const char* Bottles = "resources/bottles";
    static constexpr const char* Bottles_Pack = "resources/bottles_pack";
    static constexpr const char* Soft = "resources/soft";
    static constexpr const char* Hard = "resources/hard";
    static constexpr const char* Manager_Coin = "resources/manager_coin";
    static constexpr const char* Manager_Card = "resources/manager_card";
    static constexpr const char* Cheese = "resources/cheese";
    static constexpr const char* Wineglass = "resources/wineglass";
    // The spelling belongs to the id: a lookup with any other letters misses this entry, so the
    // text can change only together with the configuration's key.
    static constexpr const char* Prestice_Coin = "resources/prestice_coin";
    // In the manager card ids the two-digit number follows the place directly, as in press01,
    // while the constant puts it last. The numbers start at 01 and run without gaps, but how far
    // differs: press ends at 02, cellar, bottling and packing at 03, sales at 05, and the others
    // have only 01. Code that builds these ids in a loop needs a bound for each place, or Resource
    // throws for an id without a configuration.
    static constexpr const char* Press_Manager_01 = "resources/press01_manager_cards";
    static constexpr const char* Press_Manager_02 = "resources/press02_manager_cards";
    static constexpr const char* Cellar_Manager_01 = "resources/cellar01_manager_cards";
    static constexpr const char* Cellar_Manager_02 = "resources/cellar02_manager_cards";
    static constexpr const char* Cellar_Manager_03 = "resources/cellar03_manager_cards";
    static constexpr const char* Bottling_Manager_01 = "resources/bottling01_manager_cards";
    static constexpr const char* Bottling_Manager_02 = "resources/bottling02_manager_cards";
    static constexpr const char* Bottling_Manager_03 = "resources/bottling03_manager_cards";
    static constexpr const char* Packing_Manager_01 = "resources/packing01_manager_cards";
    static constexpr const char* Packing_Manager_02 = "resources/packing02_manager_cards";
    static constexpr const char* Packing_Manager_03 = "resources/packing03_manager_cards";
    static constexpr const char* Transport_Manager_01 = "resources/transport01_manager_cards";
    static constexpr const char* Unloading_Manager_01 = "resources/unloading01_manager_cards";
    static constexpr const char* Warehouse_Manager_01 = "resources/warehouse01_manager_cards";
    static constexpr const char* Sales_Manager_01 = "resources/sales01_manager_cards";
    static constexpr const char* Sales_Manager_02 = "resources/sales02_manager_cards";
    static constexpr const char* Sales_Manager_03 = "resources/sales03_manager_cards";
    static constexpr const char* Sales_Manager_04 = "resources/sales04_manager_cards";
    static constexpr const char* Sales_Manager_05 = "resources/sales05_manager_cards";
    static constexpr const char* Tickets = "resources/tickets";
    // Here the number comes last, after an underscore and without a leading zero, so the pattern
    // of the manager cards does not produce these ids.
    static constexpr const char* TimeMachine1 = "resources/time_machine_1";
    static constexpr const char* TimeMachine2 = "resources/time_machine_2";
    static constexpr const char* TimeMachine3 = "resources/time_machine_3";
    static constexpr const char* Party = "resources/party";
};

}  // namespace game::wallet
