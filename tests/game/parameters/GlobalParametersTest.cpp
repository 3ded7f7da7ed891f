/*
 * Checks the registry of game parameters together with the record it keeps in the preferences. A
 * SetValue on one parameter leads to the whole registry being written as text under one key; the
 * next launch over the same preferences reads that text back while its container starts. The
 * remaining tests take the text conversion and the typed lookup on their own.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/Json.h"
#include "game/parameters/GlobalParametersCaretaker.h"
#include "game/parameters/GlobalParametersInstaller.h"
#include "game/parameters/ParamValueText.h"
#include "game/parameters/Parameters.h"
#include "support/Launch.h"

namespace {

using namespace game::parameters;

/// The registry as the game builds it, over one launch.
struct ParametersLaunch : testing_support::Launch {
    // The clock and preferences come from outside and outlive the launch, so building a second one
    // over them acts as a restart. Stored values are restored by the time this constructor
    // returns.
    ParametersLaunch(testing_support::ManualClock& wall, engine::MemoryPreferences& preferences)
        : Launch(wall, preferences) {
        GlobalParametersInstaller installer;
        container.Install(installer);
        container.Start();
    }
    GlobalParameters& Parameters() { return container.Resolve<GlobalParameters>(); }
};

struct GlobalParametersFixture : ::testing::Test {
    testing_support::ManualClock wall;
    engine::MemoryPreferences preferences;

    /// The stored record as text lists: value-type names, and per type the keys and texts.
    GlobalParametersData Stored() {
        // Read from the preferences and not from the live registry, so tests see what was really
        // written.
        GlobalParametersData data;
        engine::json::Read(preferences.GetString(std::string(GlobalParametersCaretaker::DataKey)), data,
                           engine::json::ReadOptions{.strict = false});
        return data;
    }
};

TEST_F(GlobalParametersFixture, TheFirstChangeStoresAllThirteenDefaultsInTheirOrder) {
    ParametersLaunch launch(wall, preferences);
    EXPECT_FALSE(preferences.HasKey("GlobalParameters")) << "nothing is written before the first change";
    EXPECT_EQ(launch.Parameters().GetParameter<OfflineTimeLimit>().GetValue(), 7200);
    EXPECT_EQ(launch.Parameters().GetParameter<FreeLootboxesAmount>().GetValue(), 1);

    // Setting an equal value still counts as a change, so this one call writes the record with
    // every default in it.
    launch.Parameters().GetParameter<AutoOrdersEnabled>().SetValue(false);  // the value it already holds

    GlobalParametersData stored = Stored();
    std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string>>>> got;
    // Copied into vectors so that the comparison covers order as well as content.
    for (auto& [type, texts] : stored.serializableParams) {
        got.emplace_back(type, std::vector<std::pair<std::string, std::string>>(texts.begin(), texts.end()));
    }
    using Texts = std::vector<std::pair<std::string, std::string>>;
    // Six doubles, four booleans and three integers make the thirteen. Booleans are written with a
    // capital letter, and whole doubles without a decimal part, as in 7200.
    const std::vector<std::pair<std::string, Texts>> expected = {
        {"Double",
         {{"IncomeMultiplierWineCoins/Double", "1"},
          {"WaitingOrderTimeSubtrahend/Double", "0"},
          {"OrderCapacityMultiplier/Double", "1"},
          {"OrderIncomeMultiplierSoft/Double", "1"},
          {"SaleBoosterDurationBonus/Double", "1"},
          {"OfflineTimeLimit/Double", "7200"}}},
        {"Boolean",
         {{"AutoOrdersEnabled/Boolean", "False"},
          {"IncomeMultiplication/Boolean", "False"},
          {"IncreaseSoftRewardsForOrders/Boolean", "False"},
          {"FtueOrdersStageStarted/Boolean", "False"}}},
        {"Int32",
         {{"FreeLootboxesAmount/Int32", "1"},
          {"VipClubFreeLootboxesAmount/Int32", "1"},
          {"FreeGemsAmount/Int32", "1"}}},
    };
    EXPECT_EQ(got, expected);
}

TEST_F(GlobalParametersFixture, ARestartRestoresEveryValueBeforeAnyoneReads) {
    {
        ParametersLaunch launch(wall, preferences);
        // The fraction is exact in binary, so the plain equality after the restart is sound.
        launch.Parameters().GetParameter<OfflineTimeLimit>().SetValue(10800.25);
        launch.Parameters().GetParameter<IncomeMultiplication>().SetValue(true);
        // Zero differs from the default of 1, so the restart must tell a stored zero from a
        // missing value.
        launch.Parameters().GetParameter<FreeGemsAmount>().SetValue(0);
    }
    // The first launch is already destroyed here. The text is kept to show later that reading it
    // back does not rewrite it.
    const std::string written = preferences.GetString("GlobalParameters");
    ParametersLaunch later(wall, preferences);
    GlobalParameters& parameters = later.Parameters();
    EXPECT_EQ(parameters.GetParameter<OfflineTimeLimit>().GetValue(), 10800.25);
    EXPECT_TRUE(parameters.GetParameter<IncomeMultiplication>().GetValue());
    EXPECT_EQ(parameters.GetParameter<FreeGemsAmount>().GetIntValue(), 0);
    EXPECT_EQ(parameters.GetParameter<OrderCapacityMultiplier>().GetValue(), 1);
    EXPECT_EQ(preferences.GetString("GlobalParameters"), written) << "restoring writes nothing";
}

TEST_F(GlobalParametersFixture, StoredTextIsTheSameOnEveryDeviceAndReadsBothDecimalMarks) {
    {
        ParametersLaunch launch(wall, preferences);
        launch.Parameters().GetParameter<SaleBoosterDurationBonus>().SetValue(0.1);
    }
    // The quotes are part of the search, so 0.1 has to be the whole text, with no tail of extra
    // digits.
    EXPECT_NE(preferences.GetString("GlobalParameters").find("\"0.1\""), std::string::npos);

    // A record written under a decimal comma, with an entry of a removed class, one of a kind this build does not
    // have and one that reads as no number: each readable entry is restored, the others are skipped.
    preferences.SetString("GlobalParameters", R"({"serializableParams":{"m_keys":["Double","Decimal","Int32"],
        "m_values":[{"m_keys":["OfflineTimeLimit/Double","Removed/Double","OrderCapacityMultiplier/Double"],
                     "m_values":["9000,5","3","lots"]},
                    {"m_keys":["OfflineTimeLimit/Decimal"],"m_values":["1"]},
                    {"m_keys":["FreeLootboxesAmount/Int32"],"m_values":["4"]}]}})");
    // Keys and values pair up by position: 9000,5 becomes 9000.5, while "lots" leaves its
    // parameter at the default of 1. The unknown Decimal group must not stop the Int32 group after
    // it.
    ParametersLaunch later(wall, preferences);
    EXPECT_EQ(later.Parameters().GetParameter<OfflineTimeLimit>().GetValue(), 9000.5);
    EXPECT_EQ(later.Parameters().GetParameter<OrderCapacityMultiplier>().GetValue(), 1);
    EXPECT_EQ(later.Parameters().GetParameter<FreeLootboxesAmount>().GetValue(), 4);
    // Skipped entries are expected in old records, so they must not be reported as errors.
    EXPECT_EQ(later.diagnostics.ErrorCount(), 0);
}

TEST(ParamValueText, WritesRoundTripTextAndReadsOnlyWholeValues) {
    // The values cover a fraction that needs many digits, an exponent, a negative and a long
    // mantissa; each has to come back as exactly the same double.
    for (double value : {0.1, 1.0 / 3, 7200.0, 1e21, -2.5, 123456789.123456789}) {
        const std::string text = ToText(ParamValue(value));
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        EXPECT_EQ(std::get<double>(*FromText(text, typeid(double))), value) << text;
    }
    struct Case {
        // An empty read means that the text must be refused as a whole.
        std::string text;
        std::type_index type;
        std::optional<ParamValue> read;
    };
    // One comma passes as the decimal mark, but a dot and a comma together are refused. Trailing
    // characters, an empty text and 1 for a boolean are refused too, as is 99999999999, which lies
    // above the 32-bit limit of 2147483647.
    const std::vector<Case> cases = {
        {"1,5", typeid(double), ParamValue(1.5)},
        {"1E+16", typeid(double), ParamValue(1e16)},
        {"1.234,5", typeid(double), std::nullopt},
        {"1.5x", typeid(double), std::nullopt},
        {"", typeid(double), std::nullopt},
        {"True", typeid(bool), ParamValue(true)},
        {"false", typeid(bool), ParamValue(false)},
        {"1", typeid(bool), std::nullopt},
        {"-3", typeid(std::int32_t), ParamValue(std::int32_t{-3})},
        {"2.0", typeid(std::int32_t), std::nullopt},
        {"99999999999", typeid(std::int32_t), std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing the variants checks the kind held as well as the number, so an integer 1 would
        // not pass for a double 1.
        EXPECT_EQ(FromText(c.text, c.type), c.read) << '"' << c.text << '"';
    }
}

TEST_F(GlobalParametersFixture, LookupsFindOneObjectAndWrongKindsThrow) {
    ParametersLaunch launch(wall, preferences);
    GlobalParameters& parameters = launch.Parameters();
    OfflineTimeLimit& limit = parameters.GetParameter<OfflineTimeLimit>();
    // Same address, not just same value: readers may keep the reference and subscribe through it.
    EXPECT_EQ(&limit, &parameters.GetParameter<OfflineTimeLimit>());
    int updates = 0;
    engine::Owner reader;
    limit.Updated().Subscribe(reader, [&] { ++updates; });
    limit.SetValue(100);
    // The untyped setter must announce like the typed one, hence two updates for the two calls.
    limit.SetObjectValue(ParamValue(200.0));
    EXPECT_EQ(updates, 2);

    // A value of another kind is not converted. The variant throws before anything is stored, so
    // the limit stays at 200.
    EXPECT_THROW(limit.SetObjectValue(ParamValue(true)), std::bad_variant_access);
    EXPECT_THROW((void)limit.GetIntValue(), std::bad_variant_access);
    EXPECT_EQ(limit.GetValue(), 200);

    // The null entry is passed over, and the first object of a class wins: the value is 1, not the
    // 7 of the later one.
    GlobalParameterList onlyOne({std::make_shared<FreeGemsAmount>(), nullptr, std::make_shared<FreeGemsAmount>(7)});
    GlobalParameters few(onlyOne);
    EXPECT_EQ(few.GetParameter<FreeGemsAmount>().GetValue(), 1) << "a second object of a class is ignored";
    try {
        few.GetParameter<OfflineTimeLimit>();
        // Reached only if the lookup returns; FAIL records a failure and leaves the test without
        // throwing, so the handler below never sees it.
        FAIL() << "an unregistered class is found";
    } catch (const std::runtime_error& error) {
        // The message names both the value type and the class, which tells a reader which
        // registration is absent.
        EXPECT_EQ(std::string(error.what()),
                  "Can't find bonus with value type double or param type game::parameters::OfflineTimeLimit");
    }
}

}  // namespace
