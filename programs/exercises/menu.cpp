// The main menu and the five sub-menus: their texts, where they are written,
// and which exercise each item starts.
//
// Layer: programs/exercises. Relies on the turtle's text output and reads,
// and on WaitESC, of the teaching library.
#include "programs/exercises/cornice.h"
#include "programs/exercises/esercizi.h"

namespace {

using Esercizio = void (*)();

const char* const testo_menu0 =
    " Che genere di programma vuoi eseguire? \n"
    "\n"
    " 1) Programmi che usano i vettori o matrici\n"
    " 2) Programmi di tipo matematico\n"
    " 3) Programmi che usano la tartaruga\n"
    " 4) Vari giochi\n"
    " 5) Programmi di tipo statistico\n"
    "\n"
    " 0) Esce dal programma \n";

// Its fifteen numbered items match the fifteen entries of esercizi_menu1, in the same order.
const char* const testo_menu1 =
    " Quale programma vuoi eseguire\n"
    " 1) Programma che riordina un vettore\n"
    " 2) Programma che trova la posizione pi\x97 grande in un vettore\n"
    " 3) Programma che calcola la media all'interno di un vettore\n"
    " 4) Programma inverte i primi elementi di un vettore con gli ultimi\n"
    " 5) Programma che trova quante volte viene ripetuto un elemento in un vettore\n"
    " 6) Programma che trova la sequenza piu' lunga di elementi sempre piu' grandi\n"
    " 7) Programma che trova gli elementi comuni tra due vettori\n"
    " 8) Programma che vede se un elemento e' presente nel vettore\n"
    " 9) Creazione di una matrice\n"
    " 10) Programma che restituisce la diagonale principale della matrice\n"
    " 11) Creazione di un vettore senza elementi doppi\n"
    " 12) Ordinamento di una matrice\n"
    " 13) Media all'interno della matrice\n"
    " 14) Programma che trova gli elementi negativi e positivi all'interno del vettore\n"
    "15) Trova gli elementi dispari all'interno del vettore\n"
    "\n"
    " 0) Torna al menu principale ";

const char* const testo_menu2 =
    " Quale programma vuoi utilizzare?\n"
    "\n"
    " 1) Programma che converte numeri decimali in binari\n"
    " 2) Programma che trova la somma dei numeri compresi tra quelli inseriti\n"
    " 3) Programma che riconosce se un numero e' pari o dispari\n"
    " 4) Moltiplicazione tra due numeri\n"
    " 5) Somma tra due numeri \n"
    " 6) Sottrazione tra due numeri\n"
    " 7) Divisione tra due numeri\n"
    " 8) Trova le coordinate del centro di una circonferenza\n"
    "\n"
    " 0) Ritorna al meni principale ";

const char* const testo_menu3 =
    " Quale programma vuoi utilizzare?\n"
    " 1) Tartarugha che crea un poligono di n lati\n"
    " 2) Tartarugha che crea un quadrato avente per spigoli altri quadrati\n"
    " 3) Tartaruga che crea un segnale di pericolo\n"
    " 4) Creazione di un cerchio\n"
    " 5) Tartaruga che crea una stella a sette punte\n"
    " 6) Tartaruga che crea una stella a 21 punte\n"
    " 7) Creazione di una cornicetta sempre attrverso la tartaruga\n"
    " 8) Tartaruga che crea una specie di tunnel\n"
    " 9) Creazione di una specie di rosone\n"
    " 10) Costruzione di una scala\n"
    " 11) Costruzione di un grafico attraverso la tartaruga\n"
    " 12) Tartaruga che crea varie stelle a caso nel desktop\n"
    " 13) Trianglo con ai suoi vertici altri triangoli\n"
    " 14) Vari quadrati piccoli e grandi tutti uniti\n"
    " 15) Quadrati che girano con il lato che diminuisce\n"
    " 16) Quadrato ruotato\n"
    " 17) Costruzione di una spirale quadratica\n"
    "\n"
    " 0) Ritorna al menu principale ";

const char* const testo_menu4 =
    "\n"
    "Quale gioco vuoi fare?\n"
    "\n"
    " 1) Gioco in cui bisogna indovinare la somma del lancio di due dadi\n"
    " 2) \n"
    " 3) Circonda con la tua tartaruga quella avversaria\n"
    " 4) Chi colorera' di piu' lo schermo tra te e il tuo avversario?\n"
    "\n"
    " 0) Ritorna al menu principale ";

const char* const testo_menu5 =
    " Quale programma vuoi eseguire \n"
    "\n"
    " 1) Calcolo delle disposizioni semplici\n"
    " 2) Calcolo delle disposizioni con ripetizioni\n"
    " 3) Calcolo delle permutazioni semplici\n"
    " 4) Calcolo delle combinazioni semplici\n"
    " 5) Calcolo dei cpefficienti binomiali\n"
    " 6) Calcolo delle permutazioni con ripetizioni\n"
    " 7) Calcolo delle permutazioni circolari\n"
    "\n"
    " 0) Ritorna al menu principale ";

// Items 1 to N of each sub-menu.
const Esercizio esercizi_menu1[] = {main1,  main2,  main3,  main4,  main5,  main6,  main7, main25,
                                    main30, main31, main38, main42, main44, main46, main47};
// Eight items, as in testo_menu2, so choice 3 runs main10, the even or odd test.
const Esercizio esercizi_menu2[] = {main8, main9, main10, main23, main24, main27, main28, main29};
const Esercizio esercizi_menu3[] = {main11, main13, main15, main16, main17, main18, main19, main20, main21,
                                    main22, main26, main35, main36, main37, main39, main45, main52};
const Esercizio esercizi_menu4[] = {main12, main40, main40, main43};
const Esercizio esercizi_menu5[] = {main32, main33, main34, main48, main49, main50, main51};

// Runs item `scelta`; 0 and any choice past the last item run nothing.
template <std::size_t N>
void Esegui(const Esercizio (&tabella)[N], unsigned scelta) {
    // The index is one less than the choice. With menu 2, choice 3 runs tabella[2], which is
    // main10, while 9 fails the bound N = 8 and runs nothing.
    if (scelta >= 1 && scelta <= N) tabella[scelta - 1]();
}

// Steps shared by the sub-menus: clear, write the list at (-300, 220), read
// one choice at (20, 220).
unsigned Scelta(Tartaruga& t, const char* testo, bool a_capo = false) {
    t.ClearScreen(Trasparente);
    Parti(t, -300, 220);
    t << testo;
    if (a_capo) t << endl;
    // With the pen up, the move to the input spot draws no line across the list.
    t.Su();
    t.Vai(20, 220);
    int scelta = 0;
    t >> scelta;
    // A negative entry becomes a very large unsigned value, -1 becoming the largest unsigned, so
    // it fails every table bound and runs nothing.
    return static_cast<unsigned>(scelta);
}

}  // namespace

// Every pass clears to Azzurro and writes the list again, so returning from a sub-menu shows the
// main menu afresh. Only 0 leaves the loop, after the credits; any other unknown choice, negative
// ones included, just redraws the menu.
void Menu0(Tartaruga& t) {
    for (;;) {
        t.ClearScreen(Azzurro);
        t.Su();
        t.Vai(-300, 100);
        t.TempoPasso(0);
        t << testo_menu0;
        t.Vai(40, 100);
        int scelta = 0;
        t >> scelta;
        switch (static_cast<unsigned>(scelta)) {
            case 0:
                Fine(t);
                return;
            case 1:
                menu1(t);
                break;
            case 2:
                menu2(t);
                break;
            case 3:
                menu3(t);
                break;
            case 4:
                menu4(t);
                break;
            case 5:
                menu5(t);
                break;
            default:
                break;
        }
    }
}

void menu1(Tartaruga& t) {
    const unsigned scelta = Scelta(t, testo_menu1);
    // Choice 0 waits at the closing box before returning, and Esegui then runs nothing for it.
    if (scelta == 0) WaitESC("Ritorna al menu principale");
    Esegui(esercizi_menu1, scelta);
}

// Any choice goes straight to Esegui. Afterwards the call returns and Menu0 redraws the main menu.
void menu2(Tartaruga& t) { Esegui(esercizi_menu2, Scelta(t, testo_menu2)); }

void menu3(Tartaruga& t) {
    const unsigned scelta = Scelta(t, testo_menu3);
    // Two spaces are written after the choice is read, before the drawing exercise starts.
    t << "  ";
    Esegui(esercizi_menu3, scelta);
}

void menu4(Tartaruga& t) {
    const unsigned scelta = Scelta(t, testo_menu4);
    // The race paints the whole window: the menu turtle's figure stays out of it.
    const bool corsa = scelta == 4;
    if (corsa) t.Hide();
    Esegui(esercizi_menu4, scelta);
    // The figure is shown again once the race returns, before Menu0 redraws its menu.
    if (corsa) t.Show();
}

// Only this sub-menu asks for a line break after its list, before the choice is read.
void menu5(Tartaruga& t) { Esegui(esercizi_menu5, Scelta(t, testo_menu5, true)); }
