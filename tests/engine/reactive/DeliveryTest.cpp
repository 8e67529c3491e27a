/*
 * Pins down how streams deliver: the order when handlers send, subscribe or unsubscribe in mid
 * delivery, how errors and completion end a stream, and what the operators emit. Delivery runs on
 * the caller's stack, so a test records into a vector and compares it right after sending, with no
 * waiting. Dropping a Disposable does not end its subscription; disposing it, ending the group
 * that holds it or ending the stream does.
 */
#include "engine/core/Log.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/MessageBroker.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;

TEST(Delivery, ReentrantValuesReachEveryoneInOrder) {
    Subject<int> subject;
    std::vector<std::string> seen;
    subject.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        if (v == 1) {
            subject.OnNext(2); // delivered to all before the outer value goes on
        }
    });
    subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    subject.Subscribe([&](int v) { seen.push_back("c" + std::to_string(v)); });
    // The nested 2 runs through a, b and c before the outer call returns to b, so b and c see 2
    // before 1.
    subject.OnNext(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "a2", "b2", "c2", "b1", "c1"}));
}

TEST(Delivery, UnsubscribingAndSubscribingInMidDelivery) {
    Subject<int> subject;
    std::vector<std::string> seen;
    Disposable second;
    Disposable late;
    subject.Subscribe([&](int v) {
        seen.push_back("a" + std::to_string(v));
        second.Dispose(); // the next one in line, not yet reached
        // An unset handle has no state, so the late subscription is made on the first value only,
        // although this handler runs for both.
        if (!late.State()) {
            late = subject.Subscribe([&](int w) { seen.push_back("late" + std::to_string(w)); });
        }
    });
    second = subject.Subscribe([&](int v) { seen.push_back("b" + std::to_string(v)); });
    Disposable self;
    // The handle is declared first and captured by reference. It is filled before the handler can
    // run, since a Subject sends nothing on subscribing.
    self = subject.Subscribe([&](int v) {
        seen.push_back("c" + std::to_string(v));
        self.Dispose(); // from inside its own delivery
    });
    subject.OnNext(1);
    subject.OnNext(2);
    // On 1, b is disposed before its turn and the late subscriber misses the value already under
    // way. On 2, c has gone and the late one takes part.
    EXPECT_EQ(seen, (std::vector<std::string>{"a1", "c1", "a2", "late2"}));
}

TEST(Delivery, DroppedHandleStaysAliveAndThrowingHandlerIsLogged) {
    Log::SetEchoToStderr(false);
    Subject<int> subject;
    int total = 0;
    {
        subject.Subscribe([&](int v) { total += v; }); // handle dropped at once
        subject.Subscribe([](int) { throw std::runtime_error("boom"); });
    }
    subject.Subscribe([&](int v) { total += 10 * v; });
    // The count is kept for the whole process, so only its growth is compared.
    int before = Log::ExceptionCount();
    subject.OnNext(1);
    subject.OnNext(2);
    // The first handler adds 1 + 2 and the last one 10 + 20, which makes 33. The last is reached
    // both times although the handler before it throws.
    EXPECT_EQ(total, 33);
    // A handler that throws stays subscribed, so it is logged once for each of the two values.
    EXPECT_EQ(Log::ExceptionCount() - before, 2);
}

TEST(Delivery, EndedSubjectTellsLateSubscribersAndSendsNoMore) {
    Subject<int> subject;
    std::vector<std::string> seen;
    subject.Subscribe([&](int v) { seen.push_back(std::to_string(v)); },
                      [&](const StreamError& e) { seen.push_back(e.message); });
    subject.OnError({"lost"});
    subject.OnNext(5);
    subject.Subscribe([](int) {}, [&](const StreamError& e) { seen.push_back("late " + e.message); });
    // The 5 sent after the error reaches nobody, while the late subscriber is given the stored
    // error as soon as it subscribes.
    EXPECT_EQ(seen, (std::vector<std::string>{"lost", "late lost"}));
    EXPECT_FALSE(subject.HasObservers());
}

TEST(ReactiveProperty, CurrentValueFirstEqualValuesSilentForcedRaise) {
    ReactiveProperty<int> gold(5);
    std::vector<int> seen;
    gold.Subscribe([&](int v) { seen.push_back(v); });
    gold.SetValue(5);
    gold.SetValue(7);
    gold.SetValue(7);
    gold.SetAndRaise(7);
    gold.Raise();
    // The first 5 comes from subscribing and the first 7 from SetValue; the other two come from
    // SetAndRaise and Raise, which send without a change.
    EXPECT_EQ(seen, (std::vector<int>{5, 7, 7, 7}));
    EXPECT_EQ(gold.Value(), 7);

    // A handler that sets the property again sees the newer value after the one it was given.
    std::vector<int> chained;
    // Subscribing sends the current 7 at once, so the whole chain runs inside this call: 7 sets 8,
    // 8 sets 9, and 9 stops it.
    gold.Subscribe([&](int v) {
        chained.push_back(v);
        if (v < 9) {
            gold.SetValue(v + 1);
        }
    });
    EXPECT_EQ(chained, (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(gold.Value(), 9);
}

TEST(ReactiveProperty, TakeOneCompletesInsideSubscribeAndLetsGo) {
    ReactiveProperty<std::string> language("en");
    std::vector<std::string> seen;
    // The property sends "en" during Subscribe, so Take(1) completes before there is a handle to
    // dispose. The handle must come back already ended, and the source must have let go of the
    // observer.
    Disposable handle =
        language.Take(1).Subscribe([&](const std::string& v) { seen.push_back(v); },
                                   [](const StreamError&) {}, [&] { seen.push_back("done"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"en", "done"}));
    EXPECT_TRUE(handle.IsDisposed());
    EXPECT_FALSE(language.HasObservers());
    language.SetValue("de");
    EXPECT_EQ(seen.size(), 2u);
}

TEST(ColdStream, MayFailInsideSubscribe) {
    Log::SetEchoToStderr(false);
    std::vector<std::string> seen;
    // The error goes out before the function returns, so there is nothing left to cancel and an
    // empty Disposable is enough.
    auto failing = Observable<int>::Create([](Observer<int> observer) {
        observer.OnError({"no video available"});
        return Disposable();
    });
    auto throwing =
        Observable<int>::Create([](Observer<int>) -> Disposable { throw std::runtime_error("offline"); });
    auto record = [&](const StreamError& e) { seen.push_back(e.message); };
    failing.Subscribe([&](int) { seen.push_back("value"); }, record);
    // What the subscribe function throws becomes an ordinary stream error with the exception's
    // text, and passes through Where, whose test applies to values only.
    throwing.Where([](int) { return true; }).Subscribe([&](int) { seen.push_back("value"); }, record);
    EXPECT_EQ(seen, (std::vector<std::string>{"no video available", "offline"}));

    // Each subscription runs the subscribe function anew.
    int runs = 0;
    auto counted = Observable<int>::Create([&](Observer<int> observer) {
        observer.OnNext(++runs);
        observer.OnCompleted();
        return Disposable();
    });
    counted.Subscribe([](int) {});
    counted.Subscribe([](int) {});
    EXPECT_EQ(runs, 2);

    int before = Log::ExceptionCount();
    failing.Subscribe([](int) {}); // nobody handles the error: reported, not lost
    EXPECT_EQ(Log::ExceptionCount() - before, 1);
}

TEST(Operators, FilterMapCountAndGroup) {
    Subject<int> subject;
    std::vector<std::string> seen;
    // The inner handler copies the name, since the string made for this call is gone by the time a
    // value arrives; the vector is shared by reference.
    auto log = [&](const std::string& name) {
        return [&seen, name](const auto& v) { seen.push_back(name + ":" + std::to_string(v)); };
    };
    subject.Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return v * 10; })
        .Subscribe(log("even"));
    subject.Skip(2).Take(2).Subscribe(log("window"), {}, [&] { seen.push_back("window done"); });
    subject.DistinctUntilChanged().Subscribe(log("distinct"));
    subject.Buffer(2).Subscribe(
        [&](const std::vector<int>& b) { seen.push_back("buffer:" + std::to_string(b.size())); }, {},
        [&] { seen.push_back("buffer done"); });
    for (int v : {1, 1, 2, 2, 3}) {
        subject.OnNext(v);
    }
    subject.OnCompleted();
    // For one value, the order of the entries follows the order of subscription. The second 1 only
    // fills a buffer, being a repeat and still skipped by the window. The second 2 is the window's
    // last value, so "window done" comes then and not at the end. The 3 waits in a half-full
    // buffer until completion sends it as "buffer:1".
    EXPECT_EQ(seen, (std::vector<std::string>{"distinct:1", "buffer:2", "even:20", "window:2", "distinct:2",
                                              "even:20", "window:2", "window done", "buffer:2", "distinct:3",
                                              "buffer:1", "buffer done"}));

    std::string firstError;
    // A stream that ends without a value gives First nothing to send, so it reports an error
    // instead of completing silently.
    Observable<int>::Empty().First().Subscribe([](int) {},
                                               [&](const StreamError& e) { firstError = e.message; });
    EXPECT_FALSE(firstError.empty());
    int firstBig = 0;
    Subject<int> numbers;
    numbers.First([](int v) { return v > 3; }).Subscribe([&](int v) { firstBig = v; });
    for (int v : {1, 5, 7}) {
        numbers.OnNext(v);
    }
    // The 1 fails the test, 5 matches and ends the subscription, and 7 then finds no observer.
    EXPECT_EQ(firstBig, 5);
    EXPECT_FALSE(numbers.HasObservers());
}

TEST(Groups, ClearKeepsTheGroupOpenDisposeClosesIt) {
    Subject<int> subject;
    int count = 0;
    CompositeDisposable group;
    subject.Subscribe([&](int) { ++count; }).AddTo(group);
    subject.OnNext(0);
    group.Clear();
    subject.OnNext(0);
    subject.Subscribe([&](int) { ++count; }).AddTo(group);
    subject.OnNext(0);
    group.Dispose();
    subject.Subscribe([&](int) { ++count; }).AddTo(group); // a closed group ends newcomers at once
    subject.OnNext(0);
    // One from the first subscription before Clear and one from the second before Dispose; the
    // values sent after each of those calls, and the newcomer to the closed group, add nothing.
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(subject.HasObservers());
    {
        CompositeDisposable scoped;
        subject.Subscribe([&](int) { ++count; }).AddTo(scoped);
    }
    EXPECT_FALSE(subject.HasObservers()); // a group is an owner: it ends what it holds with itself
}

namespace {
// The two messages have the same shape on purpose: only their type can keep them apart.
struct Damage {
    int amount;
};
struct Heal {
    int amount;
};
} // namespace

TEST(MessageBroker, DeliversByType) {
    int damage = 0, heal = 0;
    MessageBroker::Receive<Damage>().Subscribe([&](const Damage& d) { damage += d.amount; });
    MessageBroker::Receive<Heal>()
        .Where([](const Heal& h) { return h.amount > 1; })
        .Subscribe([&](const Heal& h) { heal += h.amount; });
    MessageBroker::Publish(Damage{5});
    MessageBroker::Publish(Heal{1});
    MessageBroker::Publish(Heal{3});
    MessageBroker::Publish(Damage{2});
    // 5 + 2; a Heal that reached this handler would change the sum. The Heal of 1 is held back by
    // Where, which leaves 3.
    EXPECT_EQ(damage, 7);
    EXPECT_EQ(heal, 3);
}
