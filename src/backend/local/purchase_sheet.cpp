/*
 * Builds the sheet for a test purchase and turns what the player does with it into a yes or a no.
 * PurchaseView lays out the rows and fills in references to the parts that react later, and the
 * constructor connects these to the answer. Cancel has no answer of its own: it closes the sheet,
 * and closing gives the no.
 */
#include "backend/local/purchase_sheet.h"

#include "backend/local/purchases.h"
#include "backend/local/system_sheet.h"
#include "platform/widgets/rich_text.h"

namespace Backend {
namespace {

// Filled by the Bind calls in PurchaseView, so the references are empty until the view has been
// built.
struct Controls {
    Ref<Object> choices;
    Ref<Button> buy;
    Ref<Button> cancel;
    Ref<Object> working;
};

Views PurchaseView(const Product& product, Controls& controls) {
    using namespace SystemLook;
    constexpr float ButtonHeight = 48;
    const std::string free =
        SystemText("This is a test. No money is charged.", "Ceci est un test. Aucun montant n’est débité.",
                   "Dies ist ein Test. Es wird kein Geld abgebucht.");
    Views rows;
    rows.push_back(Row({.gap = 12}, Icon("shopping_cart", 24, Accent),
                       Label(Title, SystemText("Test purchase", "Achat de test", "Testkauf")).Flex()));
    rows.push_back(Row({.padding = 16, .gap = 12},
                       Label(Title.Sized(16), EscapeRichText(product.localizedTitle)).Flex(),
                       Label(Title.Sized(16), product.localizedPriceString))
                       .Background(Card, 16)
                       .Border(Outline));
    rows.push_back(Row({.gap = 8}, Icon("verified_user", 20, Success), Label(Body.In(Success), free).Flex()));
    rows.push_back(
        Row({.gap = 12},
            Stack({.height = ButtonHeight}, Label(Action.In(Accent), SystemText("Cancel", "Annuler", "Abbrechen")))
                .Name("CancelPurchase")
                .Rounded(ButtonHeight / 2)
                .Border(Outline)
                .Flex()
                .Bind(controls.cancel),
            SystemButton("Buy", SystemText("Buy", "Acheter", "Kaufen"), controls.buy).Flex())
            .Bind(controls.choices));
    // Starts hidden and takes the place of the buttons after a yes, at the same height as they
    // have.
    rows.push_back(Stack({.height = ButtonHeight},
                         Label(Body, SystemText("Processing…", "Traitement en cours…", "Wird bearbeitet …")))
                       .Hidden()
                       .Bind(controls.working));
    return rows;
}

}  // namespace

PurchaseSheet::PurchaseSheet(const Product& product) {
    Controls controls;
    sheet = SystemSheet::Open("PurchaseSheet", PurchaseView(product, controls));
    // The handlers hold their own copy of the source and no pointer to this object, so they do not
    // depend on how long it lives.
    sheet->onClosed.Add(*sheet, [answer = answer] { answer.SetResult(false); });
    controls.cancel->onClick.Add(*sheet, &SystemSheet::Close);
    controls.buy->onClick.Add(*sheet, [answer = answer, controls] {
        // The buttons go before the answer is given, so Buy cannot be clicked a second time while
        // the payment is in progress.
        controls.choices->SetActive(false);
        controls.working->SetActive(true);
        answer.SetResult(true);
    });
}

void PurchaseSheet::Close() const {
    if (sheet) sheet->Close();
}

}  // namespace Backend
