/*
 * Holds the texts of the interface in English, Russian and Polish, and finds them by key. The
 * texts are one constant array: Captions hands out the whole of it as a view, and CaptionOf
 * searches it for a single entry. Neither needs a Data object or any earlier set-up call, and
 * nothing is written after the array is built, so calls need no order and no lock. A key that is
 * not in the array is an error, reported by an exception and not by a blank text.
 */
#include "platform/core/Failure.h"
#include "staticdb/Captions.h"

#include <fmt/format.h>

#include <algorithm>

namespace qv::StaticData {
namespace {

// Grouped by the screen that shows them; a caption that two screens share is under the first.
// clang-format off
constexpr Caption kCaptions[] = {
    // The main screen and its menu.
    {"MAIN.CUSTOM_GAME", "Custom game", "Своя игра", "Własna gra"},
    {"MAIN.LANGUAGE", "Language", "Язык", "Język"},
    {"MAIN.QUESTION", "Question", "Вопрос", "Pytanie"},
    {"MAIN.RATE_TITLE", "Enjoying the game?", "Нравится игра?", "Podoba ci się gra?"},
    {"MAIN.RATE_QUESTION", "How many stars would you give it?", "Сколько звёзд вы ей поставите?", "Ile gwiazdek jej przyznasz?"},
    {"MAIN.GIFT", "A gift for you!", "Вам подарок!", "Prezent dla ciebie!"},
    {"COMMON.BUY", "Buy", "Купить", "Kup"},
    {"COMMON.SELECT", "Select", "Выбрать", "Wybierz"},
    {"COMMON.CREATE", "Create", "Создать", "Utwórz"},

    // The garage and the customise page. A button that opens a page and the page's title say the same.
    {"GARAGE.TITLE", "Garage", "Гараж", "Garaż"},
    {"GARAGE.OUTFITS", "Outfits", "Костюмы", "Stroje"},
    {"GARAGE.HATS", "Hats", "Шапки", "Czapki"},
    {"GARAGE.PARACHUTES", "Parachutes", "Парашюты", "Spadochrony"},
    {"GARAGE.CUSTOMISE", "Customise", "Свой стиль", "Personalizuj"},
    {"GARAGE.MAIN_COLOUR", "Main colour", "Основной цвет", "Kolor główny"},
    {"GARAGE.SECOND_COLOUR", "Second colour", "Второй цвет", "Drugi kolor"},
    {"GARAGE.SAVE_VIP", "Save (VIP)", "Сохранить (VIP)", "Zapisz (VIP)"},

    // The cup game.
    {"CUP_GAME.TITLE", "Cup game", "Напёрстки", "Trzy kubki"},
    {"CUP_GAME.BUY", "Buy and shuffle", "Купить и перемешать", "Kup i wymieszaj"},
    {"CUP_GAME.OFFER", "A random outfit hides under one of the cups", "Под одним из стаканов спрятан случайный костюм", "Pod jednym z kubków kryje się losowy strój"},
    {"CUP_GAME.PICK", "Pick a cup!", "Выберите стакан!", "Wybierz kubek!"},
    {"CUP_GAME.PUT_ON", "Put it on", "Надеть", "Załóż"},

    // The weapon setup.
    {"WEAPONS.TITLE", "Weapons", "Оружие", "Broń"},
    {"WEAPONS.SLOT_AUTO1", "Main weapon", "Основное", "Broń główna"},
    {"WEAPONS.SLOT_AUTO2", "Second weapon", "Запасное", "Druga broń"},
    {"WEAPONS.SLOT_PISTOL", "Pistol", "Пистолет", "Pistolet"},
    {"WEAPONS.SLOT_MELEE", "Melee", "Ближний бой", "Broń biała"},
    {"WEAPONS.SLOT_GRENADE", "Explosive", "Взрывчатка", "Ładunek"},
    {"WEAPONS.SLOT_ARMOR_BODY", "Body armour", "Бронежилет", "Kamizelka"},
    {"WEAPONS.SLOT_ARMOR_HEAD", "Helmet", "Шлем", "Hełm"},
    {"WEAPONS.SLOT_ITEM", "Item", "Предмет", "Przedmiot"},
    {"WEAPONS.DAMAGE", "Damage", "Урон", "Obrażenia"},
    {"WEAPONS.ATTACK_SPEED", "Shots a minute", "Выстрелов в минуту", "Strzały na minutę"},
    {"WEAPONS.RANGE", "Range", "Дальность", "Zasięg"},
    {"WEAPONS.MAGAZINE", "Magazine", "Магазин", "Magazynek"},
    {"WEAPONS.RELOAD", "Reload", "Перезарядка", "Przeładowanie"},
    {"WEAPONS.BLAST", "Blast radius", "Радиус взрыва", "Promień wybuchu"},
    {"WEAPONS.FIND_IN_BATTLE", "Find it in battle", "Ищите в бою", "Znajdź w bitwie"},

    // The arsenal.
    {"ARSENAL.TITLE", "Arsenal", "Арсенал", "Arsenał"},
    {"ARSENAL.ONE_AT_A_TIME", "Only one upgrade can run at a time.", "Одновременно идёт только одно улучшение.", "Naraz może trwać tylko jedno ulepszenie."},
    {"ARSENAL.UPGRADE", "Upgrade", "Улучшить", "Ulepsz"},
    {"ARSENAL.FINISH_NOW", "Finish now", "Завершить", "Zakończ teraz"},
    {"ARSENAL.FINISH", "Finish", "Завершить", "Zakończ"},

    // Profile, accounts and the best players.
    {"PROFILE.TITLE", "Profile", "Профиль", "Profil"},
    {"PROFILE.RENAME", "Rename", "Сменить имя", "Zmień nazwę"},
    {"PROFILE.GAME_SERVICES", "Game services", "Игровые сервисы", "Usługi gier"},
    {"PROFILE.LINK", "Link account", "Привязать", "Połącz konto"},
    {"PROFILE.NAME_TAKEN", "This name is not available.", "Это имя недоступно.", "Ta nazwa jest niedostępna."},
    {"PROFILE.NAME_RULES", "Use 1 to 12 characters, and none of  \" ' , . / \\ ` |", "От 1 до 12 символов, кроме  \" ' , . / \\ ` |", "Od 1 do 12 znaków, bez  \" ' , . / \\ ` |"},
    {"PROFILE.RENAME_FREE", "Renaming is free.", "Смена имени бесплатна.", "Zmiana nazwy jest darmowa."},
    {"PROFILE.OTHER_ACCOUNTS", "Your other accounts", "Ваши другие аккаунты", "Twoje inne konta"},
    {"PROFILE.CHOOSE_ACCOUNT", "Choose one to play on with it.", "Выберите, с каким продолжить игру.", "Wybierz, na którym chcesz grać dalej."},
    {"PROFILE.TOP_PLAYERS", "Top players", "Лучшие игроки", "Najlepsi gracze"},
    {"PROFILE.OWN_PLACE", "Your place", "Ваше место", "Twoje miejsce"},
    {"PROFILE.RANKING", "Top players", "Рейтинг", "Ranking"},

    // Friends, chat and players.
    {"SOCIAL.PLAYER", "Player", "Игрок", "Gracz"},
    {"SOCIAL.NOBODY_FOUND", "Nobody has that name.", "Никого не найдено.", "Nikogo nie znaleziono."},
    {"SOCIAL.GLOBAL_CHANNEL", "Global", "Общий", "Ogólny"},
    {"SOCIAL.REPLY", "Reply", "Ответить", "Odpowiedz"},
    {"SOCIAL.INVITE_TO_CLAN", "Invite to clan", "Позвать в клан", "Zaproś do klanu"},
    {"SOCIAL.BAN", "Ban", "Заблокировать", "Zablokuj"},
    {"SOCIAL.CHAT_BAN", "Chat ban", "Блокировка чата", "Blokada czatu"},
    {"SOCIAL.BAN_HOUR", "1 hour", "1 час", "1 godzina"},
    {"SOCIAL.BAN_DAY", "1 day", "1 день", "1 dzień"},
    {"SOCIAL.BAN_WEEK", "1 week", "1 неделя", "1 tydzień"},

    // Clans.
    {"CLANS.TITLE", "Clans", "Кланы", "Klany"},
    {"CLANS.CLAN", "Clan", "Клан", "Klan"},
    {"CLANS.MEMBERS", "Members", "Участники", "Członkowie"},
    {"CLANS.RESPECT", "Respect", "Уважение", "Szacunek"},
    {"CLANS.LAST_SEEN", "Last seen", "Последний вход", "Ostatnio w grze"},
    {"CLANS.LEAVE", "Leave clan", "Покинуть клан", "Opuść klan"},
    {"CLANS.NEW_CLAN", "New clan", "Новый клан", "Nowy klan"},
    {"CLANS.NAME", "Clan name", "Название клана", "Nazwa klanu"},
    {"CLANS.SHORT_NAME", "Short name", "Краткое название", "Krótka nazwa"},
    {"CLANS.TOP", "Top clans", "Лучшие кланы", "Najlepsze klany"},
    {"CLANS.MINE", "My clan", "Мой клан", "Mój klan"},
    {"CLANS.CREATE", "Create clan", "Создать клан", "Utwórz klan"},

    // Options.
    {"OPTIONS.AUTO_ATTACK", "Auto attack", "Автоатака", "Autoatak"},
    {"OPTIONS.VIEW_DISTANCE", "View distance", "Дальность обзора", "Zasięg widzenia"},
    {"OPTIONS.CAMERA_SPEED", "Camera sensitivity", "Скорость камеры", "Czułość kamery"},

    // Custom games.
    {"CUSTOM_GAMES.TITLE", "Custom games", "Свои игры", "Własne gry"},
    {"CUSTOM_GAMES.MAP", "Map", "Карта", "Mapa"},
    {"CUSTOM_GAMES.PLAYERS", "Players", "Игроки", "Gracze"},
    {"CUSTOM_GAMES.PING", "Ping", "Пинг", "Ping"},
    {"CUSTOM_GAMES.JOIN", "Join", "Войти", "Dołącz"},
    {"CUSTOM_GAMES.NEW_GAME", "New game", "Новая игра", "Nowa gra"},
    {"CUSTOM_GAMES.PRIVATE", "Private game", "Закрытая игра", "Gra prywatna"},

    // The battle.
    {"BATTLE.MENU", "Menu", "Меню", "Menu"},
    {"BATTLE.MOVE_STICKS", "Move the sticks", "Сдвинуть джойстики", "Przesuń drążki"},
    {"BATTLE.STICKS_HINT", "Tap a blue area to put its stick there", "Коснитесь синей области, чтобы перенести джойстик", "Dotknij niebieskiego pola, aby przenieść drążek"},
    {"BATTLE.CONNECTION_LOST", "Connection lost", "Соединение потеряно", "Utracono połączenie"},
    {"BATTLE.AUTO", "AUTO", "АВТО", "AUTO"},
    {"BATTLE.RIGHT_HANDED", "Right-handed", "Для правшей", "Dla praworęcznych"},
    {"BATTLE.LEFT_HANDED", "Left-handed", "Для левшей", "Dla leworęcznych"},
    {"BATTLE.JUMP", "JUMP", "ПРЫЖОК", "SKACZ"},
    {"BATTLE.SHARE", "Share", "Поделиться", "Udostępnij"},
    {"BATTLE.AD_BONUS", "Bonus", "Бонус", "Bonus"},
    {"BATTLE.CLAIM", "Claim", "Забрать", "Odbierz"},
    {"BATTLE.WATCH_AD", "Watch an ad", "Смотреть рекламу", "Obejrzyj reklamę"},
};
// clang-format on

} // namespace

// Returns a view and not a copy: the span points into kCaptions, which lasts as long as the
// program, so the caller may keep it and owns nothing. Its length comes from the array, so a new
// caption needs a new line in the table and no count to update. The entries come in the order of
// the table, which goes by screen and not by key, so a caller must not run a binary search on
// them.
std::span<const Caption> Captions() {
    return kCaptions;
}

// Finds one caption by its full key, screen prefix included: "CUP_GAME.BUY" and "COMMON.BUY" are
// separate entries with separate texts. Entries with equal English text are not interchangeable
// either: PROFILE.TOP_PLAYERS and PROFILE.RANKING both read "Top players" but differ in Russian
// and Polish. The reference points into kCaptions and stays valid for the whole run, so it can be
// kept. The key is only read during the call and may be a temporary.
const Caption& CaptionOf(std::string_view key) {
    // The projection makes the search compare only the key of each entry with the argument. The
    // match is exact and case-sensitive, so "main.gift" does not find "MAIN.GIFT". The search runs
    // from the top and stops at the first match: MAIN.CUSTOM_GAME takes one comparison, while
    // BATTLE.WATCH_AD, the last entry, takes a walk through the whole table. A caller that needs a
    // caption often can keep the reference. If a key were entered twice, the later entry would not
    // be reached.
    const auto found = std::ranges::find(kCaptions, key, &Caption::key);
    // The end iterator refers to no caption, so this test must come before the dereference. The
    // message names the key, which makes a mistyped one easy to trace: "MAIN.GIFTS" gives: There
    // is no caption "MAIN.GIFTS". The key is passed as an argument and not as part of the format
    // string, so braces in it do no harm.
    if (found == std::end(kCaptions))
        throw platform::Failure(fmt::format("There is no caption \"{}\".", key));
    // A reference to the array's own entry, with all three languages in it; choosing the language
    // is left to the caller.
    return *found;
}

} // namespace qv::StaticData
