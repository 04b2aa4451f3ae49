// The two nesting bounds: a long sum is an ordinary expression, every
// recursive walk at a bound fits in half of the default stack (sanitizer
// build included), and one level past a bound is a clean error.
#include <pthread.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "tests/expressions/sonda_espressione.h"

using namespace prova_espr;

namespace {

// The bounds as numbers, not read from the class: a bound moved either way
// fails these tests.
constexpr int profondita = 12000;  // levels of a tree
constexpr int annidamento = 3000;  // nestings of the parser

// `n` terms joined by `op`.
std::string catena(int n, const std::string& termine, const std::string& op = "+") {
    std::string t = termine;
    for (int i = 1; i < n; ++i) t += op + termine;
    return t;
}

// Texts nesting `n` levels of each kind the parser counts: parentheses,
// signs, function applications, and parentheses each after a term.
std::vector<std::string> annidate(int n) {
    std::string segni;
    for (int i = 0; i < n; ++i) segni += "- ";
    return {
        std::string(n, '(') + "x" + std::string(n, ')'),
        segni + "x",
        catena(n, "sin(", "") + "x" + std::string(n, ')'),
        catena(n, "x+(", "") + "x" + std::string(n, ')'),
    };
}

// Runs `lavoro` on a thread with half of the default 8 MB stack: a walk that
// needs more than its bound promises overflows it and ends the test binary.
void con_meta_pila(const std::function<void()>& lavoro) {
    pthread_attr_t attributi;
    ASSERT_EQ(pthread_attr_init(&attributi), 0);
    ASSERT_EQ(pthread_attr_setstacksize(&attributi, 4u << 20), 0);
    auto corri = [](void* l) -> void* {
        (*static_cast<const std::function<void()>*>(l))();
        return nullptr;
    };
    pthread_t filo;
    ASSERT_EQ(pthread_create(&filo, &attributi, corri, const_cast<std::function<void()>*>(&lavoro)), 0);
    pthread_join(filo, nullptr);
    pthread_attr_destroy(&attributi);
}

// Every walk of a built expression: evaluation, print, copy, comparison,
// derivative (and its simplification), destruction.
void ogni_visita(Espressione& e, double x, double valore, double derivata) {
    EXPECT_EQ(e(x), valore);
    std::ostringstream forma;
    forma << e;
    EXPECT_GT(forma.str().size(), static_cast<std::size_t>(SondaEspressione::nodi(e)));
    Espressione copia(e);
    EXPECT_TRUE(copia == e);
    Espressione d = D(e);
    EXPECT_EQ(d(x), derivata);
}

}  // namespace

TEST_F(Espressioni, ASumOfTenThousandTermsIsAnOrdinaryExpression) {
    const int n = 10000;
    Espressione somma(catena(n, "x"));
    EXPECT_EQ(SondaEspressione::profondita(somma), n);
    ogni_visita(somma, 2, 2 * n, n);
    std::ostringstream forma;
    forma << somma;
    EXPECT_EQ(forma.str(), "Espressione: " + catena(n, "X"));
    Espressione prodotti(catena(n, "x*x"));
    ogni_visita(prodotti, 3, 9 * n, 6 * n);
}

TEST_F(Espressioni, EveryWalkAtTheBoundsFitsInHalfTheStack) {
    con_meta_pila([] {
        // Sums as deep as a tree may be: x+x+...+x, and x+1+...+1, which the
        // simplification turns into 1+(1+(...+x)), a chain to the right.
        Espressione sinistra(catena(profondita, "x"));
        EXPECT_EQ(SondaEspressione::profondita(sinistra), profondita);
        ogni_visita(sinistra, 1, profondita, profondita);
        Espressione destra("x+" + catena(profondita - 1, "1"));
        EXPECT_EQ(SondaEspressione::profondita(destra), profondita);
        ogni_visita(destra, 1, profondita, 1);
        // A sum of x/x whose derivative (four levels a term) is as deep as allowed.
        Espressione quozienti(catena(profondita - 3, "x/x"));
        Espressione d = D(quozienti);
        EXPECT_EQ(d(2), 0);
        // The deepest nesting of the parser, of each kind: the bound itself.
        for (const std::string& testo : annidate(annidamento)) {
            SCOPED_TRACE(testo.substr(0, 12));
            EXPECT_EQ(errore_costruendo(testo), "");
            Espressione e(testo);
            std::ostringstream forma;
            forma << e;
            Espressione copia(e);
            EXPECT_TRUE(copia == e);
        }
    });
}

TEST_F(Espressioni, OneLevelPastABoundIsACleanError) {
    con_meta_pila([] {
        const std::string annidata = errore_parser("Espressione troppo annidata");
        for (const std::string& testo : annidate(annidamento + 1)) {
            SCOPED_TRACE(testo.substr(0, 12));
            EXPECT_EQ(errore_costruendo(testo), annidata);
        }
        EXPECT_EQ(errore_costruendo(catena(profondita + 1, "x")), annidata);
        EXPECT_EQ(errore_costruendo(catena(profondita + 1, "x", "*")), annidata);
        // Its derivative would be two levels deeper than a tree may be.
        Espressione quozienti(catena(profondita - 1, "x/x"));
        EXPECT_EQ(SondaEspressione::profondita(quozienti), profondita);
        EXPECT_EQ(errore_di([&] { D(quozienti); }), annidata);
    });
}
