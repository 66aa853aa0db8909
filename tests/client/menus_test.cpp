/*
 * Tests the requests and answers of the menus, which work without a match. The first query that
 * succeeds opens a socket, later requests go out through it, and answers update records that the
 * getters return as flat arrays. In a match the same traffic uses the game's connection instead.
 */
#include "client_fixture.h"

namespace brisvane {
namespace {

class Menus : public ClientTest {
protected:
    // Discards the query itself, so that a test sees only what it sends afterwards.
    void open_menu_socket() {
        client.lobby_query(server.address(), "Ann");
        server.received();
    }

    template <class... Datagrams>
    bool answer(const Datagrams&... datagrams) {
        (server.reply(datagrams), ...);
        // True if one of the datagrams was a usable menu answer, even when it brought nothing new.
        return client.menu_poll();
    }

    // Messages with consecutive ids and otherwise default fields.
    static Bytes heard(u32 first_id, u32 count) {
        std::vector<Heard> messages(count);
        for (Heard& message : messages) message.id = first_id++;
        return datagram_of(Tag::HeardList, messages);
    }
};

TEST_F(Menus, RequestsGoOnceToTheFirstServerAndTwiceInAMatch) {
    client.lobby_query("nowhere", "Ann");
    EXPECT_THAT(logged(), ElementsAre("skills: cannot resolve nowhere"));
    client.lobby_query("[::1]:9", "Ann");
    EXPECT_THAT(logged(), IsEmpty());
    EXPECT_FALSE(client.menu_poll());

    client.lobby_query(server.address(), "Ann");
    // The socket is already open, so this goes to the first server and the name is not even
    // resolved.
    client.skills_query("elsewhere", "Ann");
    // The skill keeps only its low byte, 261 becoming 5, while the next number is limited to a
    // byte, 300 becoming ff. The sixth value of the list is dropped.
    client.skill_edit("", "AB", 261, 300, Ints{257, 2, 3, 4, 1, 9});
    client.skill_edit("", "AB", 1, -3, Ints{3, 0, 0, 0, 0});
    client.set_favourite("", "A", 7);
    // Values that do not fit 16 bits, here -1 and 70000, are left out. The longer list below is
    // cut to 32.
    client.set_preferred_maps("", "A", Ints{5, -1, 70000, 1003});
    client.set_preferred_maps("", "A", Ints(40, 1));
    EXPECT_THAT(server.received(),
                ElementsAre(hex("0d 03 'Ann'"), hex("0a 03 'Ann'"), hex("0b 02 'AB' 05 ff 0102030401"),
                            hex("0b 02 'AB' 01 00 0000000000"), hex("0e 01 'A' fe ff"),
                            hex("0e 01 'A' ff 02 0500 eb03"), hex("0e 01 'A' ff 20" + repeated("0100", 32))));
    EXPECT_FALSE(answer(Bytes(), sample::WELCOME, cut(sample::PROFILE, 9)));

    join();
    // In a match each request is sent twice.
    client.party_op("", "A", 300, "K7");
    EXPECT_EQ(server.received(), twice(hex("10 01 'A' ff 02 'K7'")));
    // The answers then arrive through the ordinary poll, not the menu's.
    deliver(sample::SKILL_STATE, sample::PROFILE, sample::PARTY);
    EXPECT_THAT(ints(client.prog_info()[0], client.profile_info()[0], client.party_info()[0]), ElementsAre(1, 1, 1));
}

TEST_F(Menus, TheProgressionRecord) {
    open_menu_socket();
    EXPECT_TRUE(answer(sample::SKILL_STATE, sample::SKILL_STATE, hex("00")));
    EXPECT_THAT(client.prog_info(),
                ElementsAreArray({1, 2, 400, 4, 1, 42, 1, INT32_MIN, 2, 0, 1, 2, 3, 0, 1, 0, 0, 0, 0, 2, 0, 0, 0, 1}));
    EXPECT_EQ(client.prog_message(), "f\uFFFDo");
    for (const auto& [skill, status] : {std::pair(-1, 1), {2, 0}, {3, 2}, {18, 3}, {64, 3}}) {
        EXPECT_EQ(client.skill_status(skill), status) << skill;
    }
    EXPECT_FALSE(client.beta_unlocked());

    // With all bits of the mask set, the beta counts as unlocked.
    answer(datagram_of(Tag::SkillState, SkillState{.progress = {.skills_mask = ~u64{0}}}));
    EXPECT_TRUE(client.beta_unlocked());
    EXPECT_EQ(client.prog_info()[4], 0);
}

TEST_F(Menus, PreferencesShowAtOnceWhenThereIsAProfile) {
    open_menu_socket();
    // Without a profile there is nothing to change locally, so the record stays at its defaults.
    client.set_favourite("", "Ann", 2);
    EXPECT_THAT(client.profile_info(), ElementsAre(0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0));
    answer(sample::PROFILE);
    EXPECT_THAT(client.profile_info(), ElementsAre(1, 1, 1, 10, 11, -1, 1, 2, 3, 4, 5, 6, 7, -1, 12, 2, 1000, 1003));

    client.set_favourite("", "Ann", 2);
    client.set_preferred_maps("", "Ann", Ints(40, 5));
    const Ints info = client.profile_info();
    // Two edits raise the version from 1 to 3. The 40 maps follow 16 fixed numbers, which makes
    // 56.
    EXPECT_THAT(ints(info[1], info[2], info[15], info.size()), ElementsAre(3, 2, 40, 56));
}

TEST_F(Menus, TheMapListFillsSlotBySlot) {
    open_menu_socket();
    EXPECT_THAT(client.map_list_info(), ElementsAre(0, 0, -1, -1, 1, 0, 0));
    answer(sample::MAP_ENTRY);
    EXPECT_THAT(client.map_list_info(), ElementsAre(5, 1, 1, -1, 3, 4, 1));
    EXPECT_THAT(client.map_entry(2), ElementsAre(1, 1006, 1, 5, 6, 7, 1, 12, 13, 10, 11));
    EXPECT_THAT(client.map_entry(-2), ElementsAre(0));
    EXPECT_THAT(client.map_shape(2), ElementsAre(1, 0, 1, 0, 1, 0.2f, 0.4f, 0.6f, 0.8f));
    EXPECT_THAT(client.map_shape(5), IsEmpty());
    EXPECT_EQ(client.map_entry_name(2), "Murk Front");
    EXPECT_EQ(client.map_name_for_seed(1006), "Murk Front");
    EXPECT_THAT(
        ints(client.map_votes_for(1006, 1), client.map_votes_for(1006, 0), client.map_votes_for(1006 + 65536, 1)),
        ElementsAre(7, -1, -1));

    // Slot 5 of 5 does not exist, so no entry is added, but the list's own bytes are still taken
    // over.
    answer(datagram_of(Tag::MapEntry, MapEntry{.slot = 5, .slots = 5, .list_bytes = {9, 8, 7, 6}}));
    EXPECT_THAT(client.map_list_info(), ElementsAre(5, 1, 9, 8, 7, 6, 2));
    // A different number of slots means another list, and the entries known so far are dropped.
    answer(datagram_of(Tag::MapEntry, MapEntry{.slot = 0, .slots = 4}));
    EXPECT_THAT(client.map_entry(2), ElementsAre(0));
}

TEST_F(Menus, ThePartyVersionCountsChanges) {
    open_menu_socket();
    // The repeated answer leaves the version at 1.
    answer(sample::PARTY, sample::PARTY);
    EXPECT_THAT(client.party_info(), ElementsAre(1, 1, 1, 1, 2, 259, -1, 5, 2, -1, 6, 7, 8));
    // An index below zero gives the first member, and one past the end an empty text.
    EXPECT_THAT((Texts{client.party_code(), client.party_member(-1), client.party_member(2), client.party_message()}),
                ElementsAre("K7QZ", "Ann", "", "hi"));

    Bytes one_member_byte_changed = sample::PARTY;
    // The datagram ends with the message "hi", three bytes with its length, so the fourth byte
    // from the end belongs to the last member.
    ++one_member_byte_changed.end()[-4];
    answer(one_member_byte_changed);
    EXPECT_EQ(client.party_info()[1], 2);
}

TEST_F(Menus, AMessageIsHeardOnce) {
    open_menu_socket();
    answer(sample::HEARD, sample::HEARD);
    EXPECT_THAT(client.take_heard(), ElementsAre(1, 0, -1, 10, 20, INT32_MIN + 7, 0, 3, 9, 0, 1, 8));
    EXPECT_THAT((Texts{client.heard_name(1), client.heard_text(-1), client.heard_text(2)}),
                ElementsAre("Bo", "go", ""));
    // A repeat still counts as an answer, but its ids are known and nothing is handed out again.
    EXPECT_TRUE(answer(sample::HEARD));
    EXPECT_THAT(client.take_heard(), IsEmpty());
    EXPECT_EQ(client.heard_name(0), "");

    answer(heard(100, 100), heard(200, 100), heard(300, 100));
    const Ints newest = client.take_heard();
    // Of the 300 new messages, ids 100 to 399, only the newest 64 wait to be taken: 336 to 399.
    EXPECT_THAT(ints(newest.size() / 6, newest[5], newest.back()), ElementsAre(64, 336, 399));
    // The last 256 ids are 144 to 399, so 144 is a repeat and 143 counts as new. The order
    // matters: remembering 143 first would push out 144.
    answer(heard(144, 1), heard(143, 1));
    EXPECT_THAT(client.take_heard(), ElementsAre(0, 0, 0, 0, 0, 143)) << "only the last 256 are remembered";
}

}  // namespace
}  // namespace brisvane
