/*
 * Measures the frame in which a batch of chat messages arrives. A chat panel is built on a screen
 * and switched to the channel that the messages carry, then each timed round hands it the batch
 * and steps the engine once.
 */
#include "content/screens/social/SocialParts.h"
#include "platform/scene/Engine.h"
#include "ui/lobby/social/ChatPanel.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace qv::content {
namespace {

/// One frame, without drawing, of a full chat in which that many messages arrive.
void FrameOfChat(benchmark::State& state) {
    constexpr int kChannel = 1;
    Engine engine;
    Handle<ChatPanel> chat;
    {
        const BuildScope scope;
        const Ui<> screen = MakeScreen("Screen");
        chat = screen.Add<ChatPanel>();
        AddChatBody(screen, *chat);
    }
    chat->ActivateChannel(EChatMessageType::eGLOBAL, kChannel);

    // The id is kept between calls, so no two messages share one. With a count of 0 only the
    // engine's step is left, which gives the cost of an idle chat.
    auto receive = [&, id = 0](std::int64_t count) mutable {
        for (; count > 0; --count, ++id)
            chat->OnChatMessageResponce(
                {.m_iAccId = 7,
                 .m_iChannelId = kChannel,
                 .m_strName = "Flooder",
                 .m_strMessage = fmt::format("Anyone up for match number {} on the island?", id),
                 .m_strTime = "12:00",
                 .m_iMessageId = id});
        engine.Step();
    };
    receive(ChatPanel::kMostRows);
    for (auto _ : state)
        receive(state.range(0));
}
BENCHMARK(FrameOfChat)->Arg(0)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace qv::content
