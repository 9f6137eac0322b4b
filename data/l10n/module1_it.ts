<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Module1</name>
    <message>
        <source>kSkippedMovedDate</source>
        <translation>Quest'anno la celebrazione selezionata è omessa o spostata.</translation>
    </message>
    <message>
        <source>kTides</source>
        <translation>Avvento*Tempo di Natale*Quaresima*Tempo di Pasqua*Tempo Ordinario</translation>
    </message>
    <message>
        <source>kOdd</source>
        <translation>anno dispari</translation>
    </message>
    <message>
        <source>kEven</source>
        <translation>anno pari</translation>
    </message>
    <message>
        <source>kReset</source>
        <translation>Torna a oggi</translation>
    </message>
    <message>
        <source>kMonthsfull</source>
        <translation>gennaio*febbraio*marzo*aprile*maggio*giugno*luglio*agosto*settembre*ottobre*novembre*dicembre</translation>
    </message>
    <message>
        <source>kReadingDay</source>
        <translation>Giorno</translation>
    </message>
    <message>
        <source>kReadingFirst</source>
        <translation>Prima lettura</translation>
    </message>
    <message>
        <source>kReadingFirstPs</source>
        <translation>Primo salmo</translation>
    </message>
    <message>
        <source>kReadingGosp</source>
        <translation>Vangelo</translation>
    </message>
    <message>
        <source>kReadingPs</source>
        <translation>Salmo</translation>
    </message>
    <message>
        <source>kReadingRead</source>
        <translation>Lettura</translation>
    </message>
    <message>
        <source>kReadingSec</source>
        <translation>Seconda lettura</translation>
    </message>
    <message>
        <source>kReadingSecPs</source>
        <translation>Secondo salmo</translation>
    </message>
    <message>
        <source>kReadingThirdPs</source>
        <translation>Terzo salmo</translation>
    </message>
    <message>
        <source>kLang</source>
        <translation>it</translation>
    </message>
    <message>
        <source>booksTag</source>
        <translation>Gen*Es*Lv*Nm*Dt*Gs*Gdc*Rt*1 Sam*2 Sam*1 Re*2 Re*1 Cr*2 Cr*Esd*Ne*Tb*Gdt*Est*1 Mac*2 Mac*Gb*Sal*Pr*Qo*Ct*Sap*Sir*Is*Ger*Lam*Bar*Ez*Dn*Os*Gl*Am*Abd*Gio*Mi*Na*Ab*Sof*Ag*Zc*Ml*Mt*Mc*Lc*Gv*At*Rm*1 Cor*2 Cor*Gal*Ef*Fil*Col*1 Ts*2 Ts*1 Tm*2 Tm*Tt*Fm*Eb*Gc*1 Pt*2 Pt*1 Gv*2 Gv*3 Gv*Gd*Ap</translation>
    </message>
    <message>
        <source>kPrefs</source>
        <translation>Opzioni…</translation>
    </message>
    <message>
        <source>kHelp</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>kAbout</source>
        <translation>&amp;Informazioni su Tamberlo</translation>
    </message>
    <message>
        <source>kClose</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>kFileQuit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>kCorpusDom</source>
        <translation>Corpus Domini</translation>
    </message>
    <message>
        <source>kEpiphany</source>
        <translation>Epifania</translation>
    </message>
    <message>
        <source>kAscension</source>
        <translation>Ascensione</translation>
    </message>
    <message>
        <source>kCancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>kCheckUp</source>
        <translation>Verifica &amp;aggiornamenti…</translation>
    </message>
    <message>
        <source>kFile</source>
        <translation>File</translation>
    </message>
    <message>
        <source>kView</source>
        <translation>Visualizza </translation>
    </message>
    <message>
        <source>kdefaultInterface</source>
        <translation>Interfaccia predefinita</translation>
    </message>
    <message>
        <source>kBanglaInterf</source>
        <translation>Interfaccia bengalese</translation>
    </message>
    <message>
        <source>kNortavelsiteSoft</source>
        <translation>https://www.nortavel.org/texts/softEn.html</translation>
    </message>
    <message>
        <source>kMinimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>kMaximize</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>kShortWeekDays</source>
        <translation>Dom*Lun*Mar*Mer*Gio*Ven*Sab</translation>
    </message>
    <message>
        <source>HelpTitle</source>
        <translation>Guida di Tamberlo</translation>
    </message>
    <message>
        <source>kLitYearMass</source>
        <translation>Anno liturgico - Messa</translation>
    </message>
    <message>
        <source>kSaints</source>
        <translation>Feste e solennità</translation>
    </message>
    <message>
        <source>kSundays</source>
        <translation>Domeniche</translation>
    </message>
    <message>
        <source>kWeeks</source>
        <translation>Giorni feriali</translation>
    </message>
    <message>
        <source>kGeneralCalendar</source>
        <translation>Calendario Romano Generale</translation>
    </message>
    <message>
        <source>kManualMode</source>
        <translation>Modalità manuale</translation>
    </message>
    <message>
        <source>booksTitleForAbbr</source>
        <translation>Genesi*Esodo*Levitico*Numeri*Deuteronomio*Giosuè*Giudici*Rut*1 Samuele*2 Samuele*1 Re*2 Re*1 Cronache*2 Cronache*Esdra*Neemia*Tobia*Giuditta*Ester*1 Maccabei*2 Maccabei*Giobbe*Salmi*Proverbi*Qoèlet*Cantico dei Cantici*Sapienza*Siracide*Isaia*Geremia*Lamentazioni*Baruc*Ezechiele*Daniele*Osea*Gioele*Amos*Abdia*Giona*Michea*Naum*Abacuc*Sofonia*Aggeo*Zaccaria*Malachia*Matteo*Marco*Luca*Giovanni*Atti degli Apostoli*Romani*1 Corinzi*2 Corinzi*Gàlati*Efesini*Filippesi*Colossesi*1 Tessalonicesi*2 Tessalonicesi*1 Timoteo*2 Timoteo*Tito*Filèmone*Ebrei*Giacomo*1 Pietro*2 Pietro*1 Giovanni*2 Giovanni*3 Giovanni*Giuda*Apocalisse</translation>
    </message>
    <message>
        <source>kGeneral</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>kMemoriesAll</source>
        <translation>2 gennaio - Santi Basilio Magno e Gregorio Nazianzeno, vescovi e dottori della Chiesa, memoria
3 gennaio - Santissimo Nome di Gesù
7 gennaio - San Raimondo de Peñafort, sacerdote
13 gennaio - Sant'Ilario, vescovo e dottore della Chiesa
17 gennaio - Sant'Antonio, abate, memoria
20 gennaio - San Fabiano, papa e martire
20 gennaio - San Sebastiano, martire
21 gennaio - Sant'Agnese, vergine e martire, memoria
22 gennaio - San Vincenzo, diacono e martire
24 gennaio - San Francesco di Sales, vescovo e dottore della Chiesa, memoria
26 gennaio - Santi Timoteo e Tito, vescovi, memoria
27 gennaio - Sant'Angela Merici, vergine
28 gennaio - San Tommaso d'Aquino, sacerdote e dottore della Chiesa, memoria
31 gennaio - San Giovanni Bosco, sacerdote, memoria
3 febbraio - San Biagio, vescovo e martire
3 febbraio - Sant'Oscar, vescovo
5 febbraio - Sant'Agata, vergine e martire, memoria
6 febbraio - Santi Paolo Miki e compagni, martiri, memoria
8 febbraio - San Girolamo Emiliani
8 febbraio - Santa Giuseppina Bakhita, vergine
10 febbraio - Santa Scolastica, vergine, memoria
11 febbraio - Beata Vergine Maria di Lourdes
14 febbraio - Santi Cirillo, monaco, e Metodio, vescovo, memoria
17 febbraio - Santi sette Fondatori dell'Ordine dei Servi della beata Vergine Maria
21 febbraio - San Pier Damiani, vescovo e dottore della Chiesa
23 febbraio - San Policarpo, vescovo e martire, memoria
27 febbraio - San Gregorio di Narek, abate e dottore della Chiesa
4 marzo - San Casimiro
7 marzo - Sante Perpetua e Felicita, martiri, memoria
8 marzo - San Giovanni di Dio, religioso
9 marzo - Santa Francesca Romana, religiosa
17 marzo - San Patrizio, vescovo
18 marzo - San Cirillo di Gerusalemme, vescovo e dottore della Chiesa
23 marzo - San Turibio de Mogrovejo, vescovo
2 aprile - San Francesco da Paola, eremita
4 aprile - Sant'Isidoro, vescovo e dottore della Chiesa
5 aprile - San Vincenzo Ferrer, sacerdote
7 aprile - San Giovanni Battista de La Salle, sacerdote, memoria
11 aprile - San Stanislao, vescovo e martire, memoria
13 aprile - San Martino I, papa e martire
21 aprile - Sant'Anselmo, vescovo e dottore della Chiesa
23 aprile - San Giorgio, martire
23 aprile - Sant'Adalberto, vescovo e martire
24 aprile - San Fedele da Sigmaringen, sacerdote e martire
28 aprile - San Pietro Chanel, sacerdote e martire
28 aprile - San Luigi Maria Grignion de Montfort, sacerdote
29 aprile - Santa Caterina da Siena, vergine e dottore della Chiesa, memoria
30 aprile - San Pio V, papa
1 maggio - San Giuseppe lavoratore
2 maggio - Sant'Atanasio, vescovo e dottore della Chiesa, memoria
10 maggio - San Giovanni d'Avila, sacerdote e dottore della Chiesa
12 maggio - Santi Nereo e Achilleo, martiri
12 maggio - San Pancrazio, martire
13 maggio - Beata Vergine Maria di Fatima
18 maggio - San Giovanni I, papa e martire
20 maggio - San Bernardino da Siena, sacerdote
21 maggio - Santi Cristoforo Magallanes e compagni, martiri
22 maggio - Santa Rita da Cascia, religiosa
25 maggio - San Beda il Venerabile, sacerdote e dottore della Chiesa
25 maggio - San Gregorio VII, papa
25 maggio - Santa Maria Maddalena de' Pazzi, vergine
26 maggio - San Filippo Neri, sacerdote, memoria
27 maggio - Sant'Agostino di Canterbury, vescovo
29 maggio - San Paolo VI, papa
1 giugno - San Giustino, martire, memoria
2 giugno - Santi Marcellino e Pietro, martiri
3 giugno - Santi Carlo Lwanga e compagni, martiri, memoria
5 giugno - San Bonifacio, vescovo e martire, memoria
6 giugno - San Norberto, vescovo
9 giugno - Sant'Efrem, diacono e dottore della Chiesa
13 giugno - Sant'Antonio di Padova, sacerdote e dottore della Chiesa, memoria
19 giugno - San Romualdo, abate
21 giugno - San Luigi Gonzaga, religioso, memoria
22 giugno - San Paolino da Nola, vescovo
22 giugno - Santi Giovanni Fisher, vescovo, e Tommaso Moro, martiri
27 giugno - San Cirillo d'Alessandria, vescovo e dottore della Chiesa
28 giugno - Sant'Ireneo, vescovo e martire, memoria
30 giugno - Santi Primi Martiri della santa Chiesa di Roma
4 luglio - Santa Elisabetta di Portogallo
5 luglio - Sant'Antonio Maria Zaccaria, sacerdote
6 luglio - Santa Maria Goretti, vergine e martire
9 luglio - Santi Agostino Zhao Rong e compagni, martiri
11 luglio - San Benedetto, abate, memoria
13 luglio - Sant'Enrico
14 luglio - San Camillo de Lellis, sacerdote
15 luglio - San Bonaventura, vescovo e dottore della Chiesa, memoria
16 luglio - Beata Vergine Maria del Monte Carmelo
20 luglio - Sant'Apollinare, vescovo e martire
21 luglio - San Lorenzo da Brindisi, sacerdote e dottore della Chiesa
23 luglio - Santa Brigida, religiosa
24 luglio - San Charbel Makhluf, sacerdote
26 luglio - Santi Gioacchino e Anna, genitori della beata Vergine Maria, memoria
29 luglio - Santi Marta, Maria e Lazzaro, memoria
30 luglio - San Pietro Crisologo, vescovo e dottore della Chiesa
31 luglio - Sant'Ignazio di Loyola, sacerdote, memoria
1 agosto - Sant'Alfonso Maria de' Liguori, vescovo e dottore della Chiesa, memoria
2 agosto - Sant'Eusebio di Vercelli, vescovo
2 agosto - San Pietro Giuliano Eymard, sacerdote
4 agosto - San Giovanni Maria Vianney, sacerdote, memoria
5 agosto - Dedicazione della Basilica di Santa Maria Maggiore
7 agosto - Santi Sisto II, papa, e compagni, martiri
7 agosto - San Gaetano, sacerdote
8 agosto - San Domenico, sacerdote, memoria
9 agosto - Santa Teresa Benedetta della Croce, vergine e martire
11 agosto - Santa Chiara, vergine, memoria
12 agosto - Santa Giovanna Francesca de Chantal, religiosa
13 agosto - Santi Ponziano, papa, e Ippolito, sacerdote, martiri
14 agosto - San Massimiliano Maria Kolbe, sacerdote e martire, memoria
16 agosto - Santo Stefano di Ungheria
19 agosto - San Giovanni Eudes, sacerdote
20 agosto - San Bernardo, abate e dottore della Chiesa, memoria
21 agosto - San Pio X, papa, memoria
22 agosto - Beata Vergine Maria Regina, memoria
23 agosto - Santa Rosa da Lima, vergine
25 agosto - San Ludovico
25 agosto - San Giuseppe Calasanzio, sacerdote
27 agosto - Santa Monica, memoria
28 agosto - Sant'Agostino, vescovo e dottore della Chiesa, memoria
3 settembre - San Gregorio Magno, papa e dottore della Chiesa, memoria
5 settembre - Santa Teresa di Calcutta, vergine
9 settembre - San Pietro Claver, sacerdote
12 settembre - Santissimo Nome di Maria
13 settembre - San Giovanni Crisostomo, vescovo e dottore della Chiesa, memoria
16 settembre - Santi Cornelio, papa, e Cipriano, vescovo, martiri, memoria
17 settembre - San Roberto Bellarmino, vescovo e dottore della Chiesa
17 settembre - Santa Ildegarda di Bingen, vergine e dottore della Chiesa
19 settembre - San Gennaro, vescovo e martire
20 settembre - Santi Andrea Kim Taegon, sacerdote, Paolo Chong Hasang e compagni, martiri, memoria
23 settembre - San Pio da Pietrelcina, sacerdote, memoria
26 settembre - Santi Cosma e Damiano, martiri
27 settembre - San Vincenzo de' Paoli, sacerdote, memoria
28 settembre - San Venceslao, martire
28 settembre - Santi Lorenzo Ruiz e compagni, martiri
30 settembre - San Girolamo, sacerdote e dottore della Chiesa, memoria
1 ottobre - Santa Teresa di Gesù Bambino, vergine e dottore della Chiesa, memoria
4 ottobre - San Francesco d'Assisi, memoria
5 ottobre - Santa Faustina Kowalska, vergine
6 ottobre - San Bruno, sacerdote
7 ottobre - Beata Vergine Maria del Rosario, memoria
9 ottobre - Santi Dionigi, vescovo, e compagni, martiri
9 ottobre - San Giovanni Leonardi, sacerdote
11 ottobre - San Giovanni XXIII, papa
14 ottobre - San Callisto I, papa e martire
15 ottobre - Santa Teresa di Gesù, vergine e dottore della Chiesa, memoria
16 ottobre - Santa Edvige, religiosa
16 ottobre - Santa Margherita Maria Alacoque, vergine
17 ottobre - Sant'Ignazio di Antiochia, vescovo e martire, memoria
19 ottobre - Santi Giovanni de Brébeuf e Isacco Jogues, sacerdoti, e compagni, martiri
19 ottobre - San Paolo della Croce, sacerdote
22 ottobre - San Giovanni Paolo II, papa
23 ottobre - San Giovanni da Capestrano, sacerdote
24 ottobre - Sant'Antonio Maria Claret, vescovo
3 novembre - San Martino de Porres, religioso
4 novembre - San Carlo Borromeo, vescovo, memoria
10 novembre - San Leone Magno, papa e dottore della Chiesa, memoria
11 novembre - San Martino di Tours, vescovo, memoria
12 novembre - San Giosafat, vescovo e martire, memoria
15 novembre - Sant'Alberto Magno, vescovo e dottore della Chiesa
16 novembre - Santa Margherita di Scozia
16 novembre - Santa Geltrude, vergine
17 novembre - Santa Elisabetta d'Ungheria, religiosa, memoria
18 novembre - Dedicazione delle Basiliche dei Santi Pietro e Paolo, apostoli
21 novembre - Presentazione della beata Vergine Maria, memoria
22 novembre - Santa Cecilia, vergine e martire, memoria
23 novembre - San Clemente I, papa e martire
23 novembre - San Colombano, abate
24 novembre - Santi Andrea Dung-Lac e compagni, martiri, memoria
25 novembre - Santa Caterina d'Alessandria, vergine e martire
3 dicembre - San Francesco Saverio, sacerdote, memoria
4 dicembre - San Giovanni Damasceno, sacerdote e dottore della Chiesa
6 dicembre - San Nicola, vescovo
7 dicembre - Sant'Ambrogio, vescovo e dottore della Chiesa, memoria
9 dicembre - San Juan Diego Cuauhtlatoatzin
10 dicembre - Beata Vergine Maria di Loreto
11 dicembre - San Damaso I, papa
12 dicembre - Beata Vergine Maria di Guadalupe
13 dicembre - Santa Lucia, vergine e martire, memoria
14 dicembre - San Giovanni della Croce, sacerdote e dottore della Chiesa, memoria
21 dicembre - San Pietro Canisio, sacerdote e dottore della Chiesa
23 dicembre - San Giovanni da Kęty, sacerdote
29 dicembre - San Tommaso Becket, vescovo e martire
31 dicembre - San Silvestro I, papa</translation>
    </message>
    <message>
        <source>kOptMemoriesTitle</source>
        <translation>Memorie</translation>
    </message>
    <message>
        <source>kUpdates</source>
        <translation>Aggiornamenti</translation>
    </message>
    <message>
        <source>kShowTxt</source>
        <translation>Mostra il testo biblico (bengalese)</translation>
    </message>
    <message>
        <source>kHideTxt</source>
        <translation>Nascondi il testo biblico</translation>
    </message>
    <message>
        <source>kLitYearOffice</source>
        <translation>Anno liturgico - Ufficio</translation>
    </message>
    <message>
        <source>k1stVsp</source>
        <translation>Primi Vespri della celebrazione evidenziata</translation>
    </message>
    <message>
        <source>kAlternateReading</source>
        <translation>1ª lettura: la prima o la seconda.</translation>
    </message>
    <message>
        <source>kAlternative</source>
        <translation>Salmo alternativo</translation>
    </message>
    <message>
        <source>kfollowingReadings</source>
        <translation>Ufficio delle letture della celebrazione evidenziata</translation>
    </message>
    <message>
        <source>kVespertine</source>
        <translation>Messa vespertina della vigilia</translation>
    </message>
    <message>
        <source>kMultiClr</source>
        <translation>Elenco multicolore</translation>
    </message>
    <message>
        <source>kTableWin</source>
        <translation>Tabella degli anni liturgici</translation>
    </message>
    <message>
        <source>kClickReset</source>
        <translation>Fai clic su “Torna a oggi” (a sinistra) per reimpostare l'app.</translation>
    </message>
    <message>
        <source>kWindow</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>kIntroLectionary</source>
        <translation>‘Kelvad Lectionum’ doc.</translation>
    </message>
    <message>
        <source>knorms</source>
        <translation>Norme sull'anno liturgico</translation>
    </message>
    <message>
        <source>kCanons</source>
        <translation>Canone biblico</translation>
    </message>
    <message>
        <source>kAdHoc</source>
        <translation>Argomenti e documenti utili</translation>
    </message>
    <message>
        <source>kUtility</source>
        <translation>Utilità</translation>
    </message>
    <message>
        <source>kBooksName</source>
        <translation>Libri della Bibbia</translation>
    </message>
</context>
</TS>
