<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>prefsWin</name>
    <message>
        <source>kCheckAtLaunch</source>
        <translation>Cerca aggiornamenti a ogni avvio</translation>
    </message>
    <message>
        <source>kCheckExpl</source>
        <translation>Riceverai un avviso solo quando sarà disponibile una nuova versione.</translation>
    </message>
    <message>
        <source>kCheckNow</source>
        <translation>Controlla ora</translation>
    </message>
    <message>
        <source>kOptCelebrations</source>
        <translation>Memorie da celebrare come feste</translation>
    </message>
    <message>
        <source>kMovable</source>
        <translation>Celebra di domenica:</translation>
    </message>
    <message>
        <source>kMovableExpl</source>
        <translation>Le celebrazioni non spuntate restano nella loro data propria.</translation>
    </message>
    <message>
        <source>kBanlaTriangle</source>
        <translation>Triangolo rosso per collegarsi a Orisona</translation>
    </message>
    <message>
        <source>kRedTriangleExpl</source>
        <translation>Accanto alle celebrazioni presenti in Orisona comparirà un triangolo rosso (solo in bengalese).</translation>
    </message>
    <message>
        <source>kInterfaceLang</source>
        <translation>Lingua dell’interfaccia: italiano</translation>
    </message>
    <message>
        <source>kInterfaceLangExpl</source>
        <translation>Per passare al bengalese o alla lingua predefinita, usa il menu Visualizza.</translation>
    </message>
    <message>
        <source>kKelvad4Mass</source>
        <translation>Memorie</translation>
    </message>
    <message>
        <source>kApplyPartial</source>
        <translation>Applica la precedenza parziale</translation>
    </message>
    <message>
        <source>kUpdateExpl</source>
        <translation>Dopo aver scaricato una nuova versione, prima di installarla disinstalla quella vecchia (dal Pannello di controllo).</translation>
    </message>
    <message>
        <source>kCelebrTicked</source>
        <translation>Celebrazione spuntata: </translation>
    </message>
    <message>
        <source>kCelebrsTicked</source>
        <translation>Celebrazioni spuntate: </translation>
    </message>
    <message>
        <source>kShowTxtExpl</source>
        <translation>Il testo si può mostrare o nascondere anche dal menu Visualizza.</translation>
    </message>
    <message>
        <source>kTime</source>
        <translation>Struttura dell’Ufficio</translation>
    </message>
    <message>
        <source>kUntickAll</source>
        <translation>Togli tutte</translation>
    </message>
    <message>
        <source>kComplemPs</source>
        <translation>Terza, Sesta e Nona</translation>
    </message>
    <message>
        <source>kOffReadTime</source>
        <translation>Ufficio delle letture alle 19</translation>
    </message>
    <message>
        <source>kOfficeStructure</source>
        <translation>La Liturgia delle Ore (Ufficio divino) si articola in sette “ore”:
    • Ufficio delle letture: in qualsiasi momento della giornata
    • Lodi (preghiera del mattino)
    • Ora media - Terza (ore 9)
    • Ora media - Sesta (mezzogiorno)
    • Ora media - Nona (ore 15)
    • Vespri (preghiera della sera)
    • Compieta (preghiera della notte)

Tranne l’Ufficio delle letture, l’app sceglie da sola l’“ora” giusta; si può comunque sceglierne un’altra nel piccolo menu in alto a sinistra della finestra principale, che compare quando vi è selezionato il pulsante “Ufficio”.
La prima voce di quel menu è “Invitatorio”: il salmo che apre la prima “ora” della giornata. Va scelto a mano.

Se l’Ufficio delle letture è fissato alle 19 (spuntando la casella qui sotto), anche questa “ora” viene proposta dall’app in automatico.

Di solito l’Ora media è una sola “ora”, scelta fra Terza, Sesta e Nona; ma può anche essere divisa in tre “ore” distinte, da celebrare fra le 9 e le 11, fra le 12 e le 14 e verso le 15. Per farlo, spunta la casella “Terza, Sesta e Nona”.</translation>
    </message>
    <message>
        <source>kMediumNo</source>
        <translation>Nelle tre “ore” si userà la stessa serie di salmi.</translation>
    </message>
    <message>
        <source>kMediumYes</source>
        <translation>Per ciascuna “ora” si userà una serie di salmi diversa.</translation>
    </message>
    <message>
        <source>kPriest</source>
        <translation>Gesù Cristo, Sommo ed Eterno Sacerdote</translation>
    </message>
    <message>
        <source>kPriestExpl</source>
        <translation>Giovedì dopo Pentecoste: spunta la casella se la Conferenza episcopale del tuo paese ha adottato questa festa.</translation>
    </message>
</context>
</TS>
