/*
 * Exercises the dependency injection container with small services that write to a shared Journal
 * as they are built, initialised, disposed and destroyed. A typical test binds types, calls Start
 * or Resolve, and compares the journal with the exact expected sequence, so a change of order
 * fails as surely as a missing step. Where teardown matters, the container lives in an inner block
 * and the journal outside it, since destructors still write to it. Other tests compare addresses
 * to prove which instance was handed out, or expect InjectionError where a request cannot be met.
 */
#include "engine/container/Container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::Container;
using engine::InjectionError;
using engine::Named;

/// Records what the services do, in order, so that a test can read the order of building and disposal.
struct Journal {
    std::vector<std::string> lines;
};

struct IClock {
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};

struct Clock : IClock, engine::IInitializable, engine::IDisposable {
    // The macro marks the constructor the container calls; its parameters are the dependencies to
    // resolve. Logging here, in Initialize, in Dispose and in the destructor lets a test see the
    // four stages apart.
    ENGINE_INJECT(Clock(Journal& journal)) : journal(journal) { journal.lines.push_back("build clock"); }
    int Now() const override { return 42; }
    void Initialize() override { journal.lines.push_back("init clock"); }
    void Dispose() override { journal.lines.push_back("dispose clock"); }
    ~Clock() override { journal.lines.push_back("destroy clock"); }
    Journal& journal;
};

struct Store : engine::IInitializable, engine::IDisposable {
    // Taking IClock by reference forces a clock to exist before this body runs, so "build clock"
    // comes before "build store" whichever was bound first.
    ENGINE_INJECT(Store(Journal& journal, IClock& clock)) : journal(journal), clock(clock) {
        journal.lines.push_back("build store");
    }
    void Initialize() override { journal.lines.push_back("init store"); }
    void Dispose() override { journal.lines.push_back("dispose store"); }
    ~Store() override { journal.lines.push_back("destroy store"); }
    Journal& journal;
    IClock& clock;
};

TEST(Container, EagerBindingsBuildDependenciesFirstThenInitialiseInBindingOrder) {
    // Declared outside the block so that it is still alive when the container's destructor makes
    // the services write their last lines.
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.Bind<Store>().NonLazy();  // needs the clock, bound after it
        c.Bind<IClock, Clock>().NonLazy();
        c.Start();
        EXPECT_EQ(&c.Resolve<Store>().clock, &c.Resolve<IClock>());
    }
    // Three orders show here. Building follows dependencies (clock, store), initialising follows
    // binding (store, clock), and teardown reverses building (store, clock). All disposals come
    // before the first destructor.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"build clock", "build store", "init store", "init clock", "dispose store",
                                        "dispose clock", "destroy store", "destroy clock"}));
}

TEST(Container, InstancesGoInReverseOrderOfBuildingWhateverTheOrderOfBinding) {
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.Bind<IClock, Clock>();  // bound first, built first, as the store needs it
        c.Bind<Store>().NonLazy();
        c.Start();
        // Drops the build and init lines, so that what is compared below is teardown alone.
        // Binding order is the opposite of the previous test, yet the result is the same.
        journal.lines.clear();
    }
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"dispose store", "dispose clock", "destroy store", "destroy clock"}));
}

TEST(Container, LazySingleIsBuiltOnFirstRequestOnly) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<IClock, Clock>();
    // Start leaves a lazy binding alone, hence the empty journal on the next line. The first
    // Resolve then builds and initialises at once, as the container has already started; the
    // second returns the same object.
    c.Start();
    EXPECT_TRUE(journal.lines.empty());
    IClock& first = c.Resolve<IClock>();
    EXPECT_EQ(&first, &c.Resolve<IClock>());
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"build clock", "init clock"}));
}

// A clock with no dependencies and no journal, for tests that need a plain derived type or a
// binding that leaves no trace.
struct Service : IClock {
    int Now() const override { return 7; }
};
struct IOther {
    virtual ~IOther() = default;
};
// With two polymorphic bases, the IOther part normally sits at another address than the whole
// object, so a pointer handed out under the wrong type would show up.
struct Both : IClock, IOther {
    int Now() const override { return 1; }
};

TEST(Container, OneInstanceServesEveryContractItIsBoundUnder) {
    Container c;
    // Three contracts share one binding and therefore one object. The casts below adjust the
    // address to each base before comparing, as the container must do too.
    c.Bind<Both, IClock, IOther>().To<Both>();
    Both& both = c.Resolve<Both>();
    EXPECT_EQ(static_cast<IClock*>(&both), &c.Resolve<IClock>());
    EXPECT_EQ(static_cast<IOther*>(&both), &c.Resolve<IOther>());
}

struct Reader {
    // One parameter for each case under test: a value picked by identifier, a plain value, a
    // pointer that may be null, and the container doing the building.
    ENGINE_INJECT(Reader(Named<"interval", float> interval, std::string label, IClock* optional, Container& owner))
        : interval(interval), label(std::move(label)), optional(optional), owner(owner) {}
    float interval;
    std::string label;
    IClock* optional;
    Container& owner;
};

TEST(Container, ValuesIdentifiersNullsAndTheContainerItself) {
    Container c;
    // The two float bindings do not clash because the identifier is part of the key. The named
    // parameter must get 0.2, not the 9.0 bound without a name.
    c.Bind<float>().WithId("interval").FromValue(0.2F);
    c.Bind<float>().FromValue(9.0F);
    c.Bind<std::string>().FromValue("orders");
    // A null binding suits a pointer parameter, which receives nullptr. Asking for a reference to
    // the same type throws, as the last check shows.
    c.Bind<IClock>().FromNull();
    c.Bind<Reader>();
    // The child has no bindings of its own, so the request climbs to the parent, which builds the
    // reader and passes itself as owner.
    Container& child = c.CreateChild(engine::ContainerOptions{.name = "child"});
    Reader& reader = child.Resolve<Reader>();
    EXPECT_FLOAT_EQ(reader.interval, 0.2F);
    EXPECT_EQ(reader.label, "orders");
    EXPECT_EQ(reader.optional, nullptr);
    EXPECT_EQ(&reader.owner, &c) << "a service is built by the container that holds its binding";
    EXPECT_THROW(c.Resolve<IClock>(), InjectionError) << "a reference cannot take a null binding";
}

struct Order {
    ENGINE_INJECT(Order(IClock& clock, Journal& journal, int amount))
        : clock(clock), journal(journal), amount(amount) {}
    IClock& clock;
    Journal& journal;
    int amount;
};

TEST(Container, InstantiateTakesFittingArgumentsFirstAndResolvesTheRest) {
    Journal bound;
    Journal given;
    Service derived;
    Container c;
    c.Bind<Journal>().FromInstance(bound);
    c.Bind<IClock, Clock>();
    c.Bind<int>().FromValue(1);
    // Arguments are matched by type, not position: the journal comes first here but is the second
    // parameter. Had the bindings won, the order would hold the bound journal, a Clock and the
    // amount 1.
    auto order = c.Instantiate<Order>(given, derived, 5);
    EXPECT_EQ(&order->journal, &given);
    EXPECT_EQ(&order->clock, &derived) << "a derived argument fits a base reference";
    EXPECT_EQ(order->amount, 5);
    // With no arguments, each parameter falls back to its binding, so the amount is 1. The result
    // belongs to the caller, not the container.
    auto resolved = c.Instantiate<Order>();
    EXPECT_EQ(&resolved->journal, &bound);
    EXPECT_EQ(resolved->amount, 1);
}

struct NeedsOther {
    ENGINE_INJECT(NeedsOther(IOther& other)) : other(other) {}
    IOther& other;
};
struct Holder {
    ENGINE_INJECT(Holder(NeedsOther& needs)) : needs(needs) {}
    NeedsOther& needs;
};

// The chain is Holder, NeedsOther, IOther, and the last has no binding. The message must carry the
// whole path, and as none of the three names contains another, each search proves its own link.
TEST(Container, MissingBindingNamesTheTypeAndWhoNeededIt) {
    Container c;
    c.Bind<NeedsOther>();
    c.Bind<Holder>();
    try {
        c.Resolve<Holder>();
        FAIL() << "expected an error";
    } catch (const InjectionError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("IOther"), std::string::npos) << message;
        EXPECT_NE(message.find("NeedsOther"), std::string::npos) << message;
        EXPECT_NE(message.find("Holder"), std::string::npos) << message;
    }
}

// Declared ahead because CycleA's constructor names it; a reference member needs no complete type.
struct CycleB;
struct CycleA {
    ENGINE_INJECT(CycleA(CycleB& b)) : b(b) {}
    CycleB& b;
};
struct CycleB {
    ENGINE_INJECT(CycleB(CycleA& a)) : a(a) {}
    CycleA& a;
};

TEST(Container, CyclesAndDuplicatesAreReported) {
    Container c;
    c.Bind<CycleA>();
    c.Bind<CycleB>();
    // Building CycleA asks for CycleB, which asks for CycleA again while it is unfinished. This
    // must end in an error, not in endless recursion.
    EXPECT_THROW(c.Resolve<CycleA>(), InjectionError);
    c.Bind<CycleA>().WithId("other");
    // This call makes the container take in the binding above, proving that the same type under
    // another identifier is no duplicate.
    EXPECT_NO_THROW(c.HasBinding<CycleA>("other"));
    c.Bind<CycleA>();  // entered, and found to clash, at the next call into the container
    EXPECT_THROW(c.Start(), InjectionError);
}

struct Config {
    int value = 0;
};
struct Consumer {
    ENGINE_INJECT(Consumer(Config& config)) : config(config) {}
    Config& config;
};
// Takes a pointer where Consumer takes a reference, to show that accepting null does not get round
// a restriction or a read-only binding.
struct Stranger {
    ENGINE_INJECT(Stranger(Config* config)) : config(config) {}
    Config* config;
};

TEST(Container, RestrictedBindingIsSeenOnlyByItsConsumer) {
    Config config{3};
    Container c;
    c.Bind<Config>().FromInstance(config).WhenInjectedInto<Consumer>();
    c.Bind<Consumer>();
    c.Bind<Stranger>();
    EXPECT_EQ(c.Resolve<Consumer>().config.value, 3);
    // A binding that does not apply to the requester counts as absent, and a pointer parameter
    // does not turn absence into null. Null has to be bound explicitly, with FromNull.
    EXPECT_THROW(c.Resolve<Stranger>(), InjectionError);
    // A direct request has no consumer behind it, so the restriction cannot be met.
    EXPECT_THROW(c.Resolve<Config>(), InjectionError);
}

struct ConfigReader {
    // The four ways to read a config without being able to change the original: const reference,
    // const pointer, copy, and const reference by name. The copy may come from a const instance
    // because writing to it leaves the source untouched.
    ENGINE_INJECT(ConfigReader(const Config& config, const Config* optional, Config copy,
                               Named<"named", const Config&> named))
        : config(config), optional(optional), copy(copy), named(named) {}
    const Config& config;
    const Config* optional;
    Config copy;
    const Config& named;
};

TEST(Container, ConstInstanceIsHandedOutAsConstAndNeverAsMutable) {
    const Config config{4};
    Container c;
    // The instance is const, so the binding remembers that it may be handed out for reading only.
    // The addresses compared below show that readers get the original itself, not a copy.
    c.Bind<Config>().FromInstance(config);
    c.Bind<Config>().WithId("named").FromInstance(config);
    c.Bind<ConfigReader>();
    c.Bind<Consumer>();
    c.Bind<Stranger>();
    const ConfigReader& reader = c.Resolve<ConfigReader>();
    EXPECT_EQ(&reader.config, &config);
    EXPECT_EQ(reader.optional, &config);
    EXPECT_EQ(&reader.named, &config);
    EXPECT_EQ(reader.copy.value, 4);
    EXPECT_EQ(&c.Resolve<const Config>(), &config);
    EXPECT_EQ(c.TryResolve<const Config>(), &config);
    // Whoever could write to it is refused, by reference, by pointer or by name.
    EXPECT_THROW(c.Resolve<Config>(), InjectionError);
    // TryResolve does not answer null here: the binding exists but cannot serve a writer, which is
    // an error and not an absence.
    EXPECT_THROW(c.TryResolve<Config>(), InjectionError);
    EXPECT_THROW(c.Resolve<Config>("named"), InjectionError);
    try {
        c.Resolve<Consumer>();
        FAIL() << "expected an error";
    } catch (const InjectionError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("read only"), std::string::npos) << message;
        EXPECT_NE(message.find("Consumer"), std::string::npos) << message;
    }
    EXPECT_THROW(c.Resolve<Stranger>(), InjectionError);
    // A mutable instance serves readers too.
    Config mutableConfig{5};
    // A second container, because the first already binds Config to the const instance. The same
    // reader works unchanged, and a mutable request now succeeds.
    Container m;
    m.Bind<Config>().FromInstance(mutableConfig);
    m.Bind<Config>().WithId("named").FromInstance(mutableConfig);
    m.Bind<ConfigReader>();
    EXPECT_EQ(&m.Resolve<ConfigReader>().config, &mutableConfig);
    EXPECT_EQ(&m.Resolve<Config>(), &mutableConfig);
}

TEST(Container, NearestBindingWinsAndSiblingsAreNeverSeen) {
    Config outer{1};
    Config inner{2};
    Container root;
    root.Bind<Config>().FromInstance(outer);
    // Bound in the root alone, so resolving it through a still builds it in the root, where Config
    // means outer (1) and not a's inner (2).
    root.Bind<Consumer>();
    Container& a = root.CreateChild(engine::ContainerOptions{.name = "a"});
    Container& b = root.CreateChild(engine::ContainerOptions{.name = "b"});
    a.Bind<Config>().FromInstance(inner);
    a.Bind<Service>();
    EXPECT_EQ(&a.Resolve<Config>(), &inner);
    EXPECT_EQ(&b.Resolve<Config>(), &outer);
    EXPECT_EQ(&a.Resolve<Consumer>().config, &outer) << "built where its binding is, with that container's view";
    // Lookup goes from a container to its parents, never sideways, so a binding made in a is
    // unknown to b.
    EXPECT_FALSE(b.HasBinding<Service>());
}

struct Counted {
    // One "made" line per construction, so the length of the journal counts the instances.
    ENGINE_INJECT(Counted(Journal& journal)) : journal(journal) { journal.lines.push_back("made"); }
    Journal& journal;
};

TEST(Container, TransientNonLazyMakesOneAtStartAndOneMorePerRequest) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    c.Bind<Counted>().AsTransient().NonLazy();
    // NonLazy on a transient makes one instance here that no later request gets. The two Resolve
    // calls add one each: 1 + 2 = 3 lines.
    c.Start();
    EXPECT_EQ(journal.lines.size(), 1U);
    Counted& first = c.Resolve<Counted>();
    Counted& second = c.Resolve<Counted>();
    EXPECT_NE(&first, &second);
    EXPECT_EQ(journal.lines.size(), 3U);
}

/// Binds a clock that waits to be built until its dependency, bound after it by the same installer, is there.
struct LateInstaller : engine::IInstaller {
    void InstallBindings(Container& c) override {
        // Building the clock at this point would fail, as the journal it needs is bound on the
        // next line. Install therefore has to hold eager building back until this method returns.
        c.Bind<IClock, Clock>().NonLazy();
        c.Bind<Journal>().FromInstance(*journal);
    }
    // Must be set before Install, which dereferences it.
    Journal* journal = nullptr;
};

TEST(Container, EagerBindingAfterStartIsBuiltAtOnceOrWhenItsInstallerIsDone) {
    Journal journal;
    Container c;
    // The identifier hides this journal from children that ask for an unnamed one. Otherwise the
    // third container could build its clock from the parent's journal, and the order inside the
    // installer would not matter.
    c.Bind<Journal>().WithId("log").FromInstance(journal);
    c.Start();
    Container& other = c.CreateChild(engine::ContainerOptions{.name = "offline"});
    other.Bind<Journal>().FromInstance(journal);
    other.Start();

    other.Bind<IClock, Clock>().NonLazy();  // from a later callback, into another container
    // No container call stands between the binding and this check, so the binding statement itself
    // must have built and initialised the clock.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"build clock", "init clock"}));

    LateInstaller installer;
    installer.journal = &journal;
    Container& third = c.CreateChild(engine::ContainerOptions{.name = "third"});
    third.Start();
    third.Install(installer);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"build clock", "init clock", "build clock", "init clock"}));

    third.Bind<Counted>().AsTransient();
    // Takes in the pending binding. A "made" line would show that a transient without NonLazy had
    // been built, but the count stays at 4.
    third.Flush();  // nothing eager: builds nothing
    EXPECT_EQ(journal.lines.size(), 4U);
}

/// Resolves and builds while it installs, as installers that need a service to decide what to bind do.
struct EagerUser {
    // The clock and journal come from bindings, while the round is passed by hand to Instantiate.
    ENGINE_INJECT(EagerUser(IClock& clock, Journal& journal, int round)) : clock(clock) {
        journal.lines.push_back("user " + std::to_string(round));
    }
    IClock& clock;
};
struct ResolvingInstaller : engine::IInstaller {
    void InstallBindings(Container& c) override {
        c.Bind<IClock, Clock>().NonLazy();
        c.Bind<Store>().NonLazy();
        // Needs the clock while installation is still running, so the eager clock is built here,
        // ahead of its turn. Resolving the store next finds that clock ready and adds just "build
        // store".
        user = c.Instantiate<EagerUser>(1);
        c.Resolve<Store>();
    }
    // The installer owns this object and outlives the container, so its clock reference may be
    // used only while the container lives.
    std::unique_ptr<EagerUser> user;
};

TEST(Container, WhatIsBuiltWhileInstallingIsNotBuiltAgainAndInitialisesAtStart) {
    Journal journal;
    ResolvingInstaller installer;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.Install(installer);
        // Three constructions and no init lines: before Start, building and initialising are
        // separate steps, so services resolved early wait for Start to be initialised.
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"build clock", "user 1", "build store"}));
        c.Start();
        EXPECT_EQ(&installer.user->clock, &c.Resolve<IClock>());
        // Start must recognise both eager bindings as already built. It adds the two init lines
        // and no build line, clock first because it was bound first.
        EXPECT_EQ(journal.lines,
                  (std::vector<std::string>{"build clock", "user 1", "build store", "init clock", "init store"}))
            << "initialised once, in binding order";
        journal.lines.clear();
    }
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"dispose store", "dispose clock", "destroy store", "destroy clock"}));
}

TEST(Container, DisposalRunsChildFirstAndBeforeAnyInstanceOfTheContainerIsDestroyed) {
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.Bind<IClock, Clock>().NonLazy();
        Container& child = c.CreateChild(engine::ContainerOptions{.name = "child"});
        // The store lives in the child but refers to the parent's clock, so the child has to be
        // torn down completely before the parent starts.
        child.Bind<Store>().AsTransient().NonLazy();
        c.Start();
        child.Start();
        // Transients belong to the container that made them: Start built one store and this builds
        // another, which gives two dispose lines and two destroy lines.
        child.Resolve<Store>();  // a second transient, disposed with the first
        journal.lines.clear();
    }
    // Within a container all disposals come before any destruction, so a store can still reach its
    // neighbours while disposing. The parent's clock follows once both stores are gone.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"dispose store", "dispose store", "destroy store",
                                                       "destroy store", "dispose clock", "destroy clock"}));
}

struct Caretaker {
    // Keeps neither dependency; its one effect is a line proving that it was built and which
    // config it saw.
    ENGINE_INJECT(Caretaker(Journal& journal, Config& config)) {
        journal.lines.push_back("caretaker " + std::to_string(config.value));
    }
};

TEST(Container, SubContainerRunsItsPrivateEagerBindingsWhenItsExposedTypeIsBuilt) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    // Config is the one type exposed to c. The callback fills a nested container, which finds
    // Config in itself and the journal in its parent.
    c.Bind<Config>().FromSubContainer([](Container& sub) {
        sub.Bind<Config>().FromValue(Config{5});
        // Eager relative to the sub-container: it runs when that is built by the first request for
        // Config, not when c starts.
        sub.Bind<Caretaker>().NonLazy();
    });
    c.Start();
    EXPECT_TRUE(journal.lines.empty()) << "a lazy sub-container waits for its first request";
    EXPECT_EQ(c.Resolve<Config>().value, 5);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"caretaker 5"}));
    EXPECT_FALSE(c.HasBinding<Caretaker>()) << "only the exposed type is visible outside";
}

TEST(Container, HandMadeChildIgnoresEagerMarksAndDiesBeforeItsParent) {
    Journal journal;
    {
        Container c;
        c.Bind<Journal>().FromInstance(journal);
        c.Bind<Store>().NonLazy();
        c.Bind<IClock, Clock>();
        // With ignoreEager set, Start on the child skips its NonLazy bindings. That is why no
        // "made" line appears below, although Counted is marked eager.
        Container& child = c.CreateChild(engine::ContainerOptions{.name = "feature", .ignoreEager = true});
        child.Bind<Counted>().NonLazy();
        c.Start();
        child.Start();
        EXPECT_EQ(journal.lines, (std::vector<std::string>{"build clock", "build store", "init store", "init clock"}));
        // The binding still works on request; only the automatic building was switched off.
        child.Resolve<Counted>();
        journal.lines.clear();
    }
    // Counted writes nothing on teardown, so these lines are all the parent's: the store was built
    // last and goes first.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"dispose store", "dispose clock", "destroy store", "destroy clock"}));
}

struct Ordered {
    // C++ leaves the order of evaluating ordinary call arguments open, so left-to-right resolution
    // is something the container must ensure itself. The parameters are unnamed because the act of
    // resolving them is all that counts.
    ENGINE_INJECT(Ordered(Named<"a", Counted&>, Named<"b", Config&>, Named<"c", Counted&>)) {}
};

TEST(Container, ParametersAreResolvedLeftToRight) {
    Journal journal;
    Container c;
    c.Bind<Journal>().FromInstance(journal);
    // Each factory logs its identifier before building, so the journal shows when it was called.
    // It returns a unique_ptr, which passes ownership to the container.
    c.Bind<Counted>().WithId("a").FromMethod([](Container& from) {
        from.Resolve<Journal>().lines.push_back("a");
        return std::make_unique<Counted>(from.Resolve<Journal>());
    });
    c.Bind<Config>().WithId("b").FromMethod([](Container& from) {
        from.Resolve<Journal>().lines.push_back("b");
        return std::make_unique<Config>();
    });
    c.Bind<Counted>().WithId("c").FromMethod([](Container& from) {
        from.Resolve<Journal>().lines.push_back("c");
        return std::make_unique<Counted>(from.Resolve<Journal>());
    });
    c.Instantiate<Ordered>();
    // Parameter "a" logs "a" and then "made" from Counted's constructor, "b" logs just its letter
    // because Config is silent, and "c" repeats the pattern of "a". Any other order of resolution
    // would change the sequence.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a", "made", "b", "c", "made"}));
}

}  // namespace
