#include "netclient/lobby/Rc.h"
#include "support/GameTest.h"

namespace qv {
namespace {

using MainScreenTest = GameTest;

TEST_F(MainScreenTest, Look) {
    Launch(Mode::Online);
    lobby.Ignore<MMO::Client::Login>();
    Review("signin");
}
TEST_F(MainScreenTest, Look2) {
    StartOnline();
    Review("main");
    ui.Press("Start");
    lobby.Ignore<MMO::Client::GameRequest>();
    Review("matchmaking");
    EXPECT_EQ(log.Errors(), "");
}

} // namespace
} // namespace qv
