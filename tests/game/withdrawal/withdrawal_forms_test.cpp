// The payout forms: rows built from the server's description, Send only
// with every row filled, the extra JSON in row order, the channel minimum,
// the PIX purse and the gift-card form, each request as the server expects.
#include <gtest/gtest.h>

#include "engine/input/TextInput.h"
#include "engine/locale/Localization.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/popups/withdrawal/InputFieldItem.h"
#include "game/popups/withdrawal/WithdrawalPhone.h"
#include "tests/game/sdk/LogCapture.h"
#include "tests/game/withdrawal/WithdrawalFixture.h"

namespace lumora::test {
namespace {

// One PIX channel (a key-type choice and the key) and a second channel whose
// minimum the goods reach or not.
std::string Goods(const std::string& pixMin, const std::string& secondMin, const std::string& rememberKey = "",
                  const std::string& progress = "0.4") {
    // The tests pick goods by index: goods[0] is the R$5 payout, whose 5.00 is compared with the
    // channel minimums, and goods[1] is the card. The arguments are spliced in between quotes, so
    // they arrive as JSON strings. The first title groups a select and a text field, the second
    // has one text field, and the second channel has an empty extra_line.
    return R"({"coin":90000,"durian":0,"active_days":3,"coin2currency":"R$9","cash":"9","symbol":"R$","goods":[)"
           R"({"id":11,"name":"R$5","enable":1,"coin":50000,"category":"draw_cash","pay_cash":"5.00"},)"
           R"({"id":31,"name":"Card","enable":1,"durian":0,"category":"draw_gift_card","pay_cash":"10"}],)"
           R"("factories":{"list":[{"name":"PIX","min_draw_cash":")" + pixMin + R"(","lt_cash_remark":"PIX pays from R$10",)"
           R"("extra_line":[{"title":"PIX key","list":[{"field":"key_type","type":"select",)"
           R"("select":{"cpf":"CPF","phone":"Phone","email":"E-mail"},"remember":"cpf"},)"
           R"({"field":"pix_key","type":"text","edit_hint":"Your key","remember":")" + rememberKey + R"("}]},)"
           R"({"title":"Name","list":[{"field":"name","type":"text","edit_hint":"Your name"}]}]},)"
           R"({"name":"Recarga","min_draw_cash":")" + secondMin + R"(","lt_cash_remark":"Top-ups from R$20","extra_line":[]}]},)"
           R"("pix_purse":{"on":1,"min_draw_cash":"10.00","purse_cash":"4.00","progress":")" + progress + R"(","currency":"R$"}})";
}

// Drives the payout popups as a player would and compares the withDraw calls that the recording
// SDK received. OpenForm stores a goods answer and shows the form for its first goods, TypeRow
// fills a row, and a press on m_CliamButton sends. The answer also opens the catalogue, so the
// tests look at the back of Open() for the popup on top.
class WithdrawalFormsTest : public WithdrawalFixture {
protected:
    // The receiving state is static, so a field left active would otherwise stay in effect for the
    // next test.
    ~WithdrawalFormsTest() override { TextInput::SetReceiving(false); }
    // The answer has to come first, because the popup's data is copied from the goods it stored.
    void OpenForm(const std::string& goods = Goods("0", "0")) {
        AnswerGoods(goods);
        PopManager::Instance().Show(PopType::WithdrawalPhone,
                                    {std::make_shared<WithDrawalGoodsData>(UserInfoManager::Instance().M_WithDrawalData()->goods[0])});
        Frame();
    }
    // Instance() is null once the form has closed, so call this while it is open.
    [[nodiscard]] static WithdrawalPhone& Form() { return *WithdrawalPhone::Instance(); }
    // Goes through the keyboard path: the field must be active before the text is fed, and the
    // frame hands the text over. SetText, used elsewhere, skips all of this.
    void TypeInto(InputField& field, const std::string& text) {
        field.ActivateInputField();
        TextInput::FeedText(text);
        Frame();
    }
    // The index is not checked, so a test must know that the channel has that row.
    void TypeRow(const std::size_t row, const std::string& text) { TypeInto(*Form().Rows()[row]->Input(), text); }
    [[nodiscard]] static bool SendEnabled() { return TopPart("m_CliamButton").GetComponent<Button>()->Interactable(); }
    // Comparing the whole list with one expected call also proves that nothing was sent twice.
    [[nodiscard]] std::vector<std::string> WithDraws() const { return m_Sdk->CallsStartingWith("withDraw|"); }
};

TEST_F(WithdrawalFormsTest, TheRowsFollowTheChannelsDescriptionAndSendWaitsForEveryRow) {
    OpenForm();
    // Three fields make two rows, one for each title: the key type and the key share row 0 as its
    // dropdown and its input.
    ASSERT_EQ(Form().Rows().size(), 2u);
    const InputFieldItem& key = *Form().Rows()[0];
    EXPECT_EQ(key.Field(), "pix_key");
    ASSERT_NE(key.DropdownPart(), nullptr);
    // The options keep the order of the JSON object; sorted by key, E-mail would come before
    // Phone.
    EXPECT_EQ(key.DropdownPart()->Options(), (std::vector<std::string>{"CPF", "Phone", "E-mail"}));
    EXPECT_EQ(key.DropdownPart()->Caption()->GetText(), "CPF") << "the remembered key type";
    EXPECT_EQ(Label("m_paytag1"), "PIX");
    EXPECT_EQ(Label("m_paytag2"), "Recarga");

    EXPECT_FALSE(SendEnabled());
    TypeRow(0, "529.982.247-25");
    EXPECT_FALSE(SendEnabled()) << "the name is still empty";
    TypeRow(1, "Ana");
    EXPECT_TRUE(SendEnabled());
    // SetText alone is enough to switch Send off again, with no frame in between.
    Form().Rows()[1]->Input()->SetText("");
    EXPECT_FALSE(SendEnabled());
}

TEST_F(WithdrawalFormsTest, SendingClosesTheFormAndSendsTheRowsInOrderWithTheRebateGoods) {
    LogCapture log;
    OpenForm();
    TypeRow(0, "529.982.247-25");
    TypeRow(1, "Ana");
    Press("m_CliamButton");
    // The dropdown sends its key "cpf", not the label "CPF", and goes ahead of the input it shares
    // a row with. With a minimum of 0 the last part is the plain name, without IsPix.
    EXPECT_EQ(WithDraws(), std::vector<std::string>{R"(withDraw|11|||PIX|{"key_type":"cpf","pix_key":"529.982.247-25","name":"Ana"}|withdraw|withDraw_WithdrawalPhone)"});
    // Sending stores the goods id, which the rebate offer needs if the result returns coins.
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 11);
    EXPECT_EQ(Open().back(), "PopLoadingView");
    EXPECT_FALSE(log.HasLine("529.982.247-25")) << "a payment detail reached the log";
    // Of the typed 529.982.247-25 the log keeps the last four characters, 7-25, behind the stars.
    EXPECT_TRUE(log.HasLine("****7-25"));
}

TEST_F(WithdrawalFormsTest, AChannelWithoutRowsSendsAtOnceWithNoExtra) {
    OpenForm(Goods("0", "0"));
    // The toggles exclude each other, so switching on the second channel also switches off the
    // first and rebuilds the rows.
    TopPart("m_Toggle1").GetComponent<Toggle>()->SetIsOn(true);
    Frame();
    EXPECT_FALSE(TopPart("m_Toggle").GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Form().Rows().empty());
    // With no row to fill, the form counts as complete, and the extra is sent as an empty string,
    // not as {}.
    EXPECT_TRUE(Form().Input_Value());
    Press("m_CliamButton");
    EXPECT_EQ(WithDraws(), std::vector<std::string>{"withDraw|11|||Recarga||withdraw|withDraw_WithdrawalPhone"});
}

// The minimum equals the goods' 5.00, so the limit itself still counts as reached. A minimum of 0,
// as in the tests above, keeps the plain path.
TEST_F(WithdrawalFormsTest, AMinimumTheGoodsReachTakesThePixPath) {
    OpenForm(Goods("5.00", "0"));
    EXPECT_TRUE(Form().PixPath());
    TypeRow(0, "11999998888");
    TypeRow(1, "Ana");
    Press("m_CliamButton");
    ASSERT_EQ(WithDraws().size(), 1u);
    EXPECT_TRUE(WithDraws()[0].ends_with("|withdraw|withDraw_IsPix_WithdrawalPhone"));
}

// 10 is above the goods' 5.00, so channel 0 is refused with its own remark; channel 1 has a
// minimum of 0 and is selected instead.
TEST_F(WithdrawalFormsTest, AMinimumAboveTheGoodsCashShowsTheRemarkAndMovesToAChannelWithoutOne) {
    OpenForm(Goods("10", "0"));
    EXPECT_EQ(LuckTimeResult::MessageText(), "PIX pays from R$10");
    ASSERT_NE(WithdrawalPhone::Instance(), nullptr);
    EXPECT_EQ(Form().SelectedChannel(), 1);
    EXPECT_TRUE(Form().Rows().empty()) << "the rows are channel 1's";
}

// Neither 10 nor 20 is within the goods' 5.00, so no channel is left to move to. The message is
// still the first channel's remark, not the second's.
TEST_F(WithdrawalFormsTest, AMinimumAboveTheGoodsCashOnBothChannelsClosesTheForm) {
    OpenForm(Goods("10", "20"));
    EXPECT_EQ(LuckTimeResult::MessageText(), "PIX pays from R$10");
    Frame();
    EXPECT_EQ(WithdrawalPhone::Instance(), nullptr);
    EXPECT_TRUE(WithDraws().empty());
}

TEST_F(WithdrawalFormsTest, ARememberedTextLosesItsPrefixAndACaptionMatchingNoLabelSendsAnEmptyKey) {
    OpenForm(Goods("0", "0", "text_529text_.982"));
    // Each "text_" is taken out, not just a leading one: text_529text_.982 becomes 529.982.
    EXPECT_EQ(Form().Rows()[0]->Text(), "529.982");
    // The key is looked up by the caption's text when sending, so a caption that is not among the
    // labels finds none and key_type goes out empty. Row 0 is already filled from the remembered
    // text, so one typed row completes the form.
    Form().Rows()[0]->DropdownPart()->Caption()->SetText("Other");
    TypeRow(1, "Ana");
    Press("m_CliamButton");
    ASSERT_EQ(WithDraws().size(), 1u);
    EXPECT_NE(WithDraws()[0].find(R"({"key_type":"","pix_key":"529.982","name":"Ana"})"), std::string::npos) << WithDraws()[0];
}

TEST_F(WithdrawalFormsTest, ThePurseFromTheScreenOffersNoDepositAndTakesOutOnlyWhenFull) {
    // The switch has to be on before the goods answer opens the catalogue that holds the purse
    // button.
    Online("PixButtonShow", "on");
    AnswerGoods(Goods("0", "0", "", "0.8"));
    Press("m_PixShowButton");
    ASSERT_EQ(Open().back(), "WithdrawalPIX");
    EXPECT_FALSE(ShownOnTop("m_AddButton"));
    EXPECT_FALSE(ShownOnTop("m_gaugeText"));
    // The label comes from the purse's two amounts, while the button follows the separate progress
    // value: 0.8 here is not yet full.
    EXPECT_EQ(Label("m_progresstext"), "R$4.00/R$10.00");
    EXPECT_FALSE(TopPart("m_CliamButton").GetComponent<Button>()->Interactable());
    EXPECT_TRUE(Called("recordEvent|APP_PixOpen"));
    Press("m_CloseButton");

    // Progress is now 1 and the amounts are unchanged, which is enough to enable the button.
    AnswerGoods(Goods("0", "0", "", "1"));
    // A leftover id is planted so that its reset to 0 can be seen; a purse payout belongs to no
    // goods.
    UserInfoManager::Instance().withDrawRebatesGoodId = 5;
    Press("m_PixShowButton");
    Press("m_CliamButton");
    EXPECT_EQ(WithDraws(), std::vector<std::string>{"withDraw|0|||PIX||purse2draw|withDraw_WithdrawalPIX"});
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 0);
    EXPECT_EQ(m_Sdk->CallsStartingWith("recordEvent|APP_PixOpen").size(), 1u) << "reported the first time only";
}

// With the switch on, Send on the PIX path opens the purse in place of sending. The form's extra
// travels along and goes out with the deposit as draw2purse, the opposite direction of the
// purse2draw above.
TEST_F(WithdrawalFormsTest, WithThePurseOnAPixPayoutIsDepositedWithItsForm) {
    Online("PixButtonShow", "on");
    OpenForm(Goods("1.00", "0"));
    TypeRow(0, "ana@example.com");
    TypeRow(1, "Ana");
    Press("m_CliamButton");
    ASSERT_EQ(Open().back(), "WithdrawalPIX");
    EXPECT_TRUE(WithDraws().empty());
    EXPECT_EQ(Label("m_gaugeText"), Localization::Format("Pixdeposit", "R$5"));
    Press("m_AddButton");
    EXPECT_EQ(WithDraws(), std::vector<std::string>{
        R"(withDraw|11|||PIX|{"key_type":"cpf","pix_key":"ana@example.com","name":"Ana"}|draw2purse|withDraw_WithdrawalPIX)"});
    // Unlike taking money out of the purse, a deposit is tied to its goods, so the id is kept.
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 11);
    EXPECT_TRUE(Called("recordEvent|APP_PixDeposit"));
}

// Send on this form is off until the first input and stays on when the field is emptied, whereas
// the cash form follows the present text of its rows.
TEST_F(WithdrawalFormsTest, TheGiftCardFormSendsOnceSomethingWasTypedEvenIfClearedAgain) {
    AnswerGoods(Goods("0", "0"));
    PopManager::Instance().Show(PopType::WithdrawalamazonPhone,
                                {std::make_shared<WithDrawalGoodsData>(UserInfoManager::Instance().M_WithDrawalData()->goods[1])});
    Frame();
    EXPECT_FALSE(SendEnabled());
    InputField& account = *TopPart("m_Input").GetComponent<InputField>();
    TypeInto(account, "ana@example.com");
    EXPECT_TRUE(SendEnabled());
    account.SetText("");
    EXPECT_TRUE(SendEnabled());
    account.SetText("ana@example.com");
    Press("m_CliamButton");
    // The account travels in its own place before the channel name, and the extra part stays
    // empty.
    EXPECT_EQ(WithDraws(), std::vector<std::string>{"withDraw|31||ana@example.com|gift_card||withdraw|withDraw_gift_card"});
    EXPECT_EQ(UserInfoManager::Instance().withDrawRebatesGoodId, 31);
}

} // namespace
} // namespace lumora::test
