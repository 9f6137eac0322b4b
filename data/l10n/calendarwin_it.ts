<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>calendarWin</name>
    <message>
        <source>kGeneralCal</source>
        <translation>****Quando il grado della celebrazione non è indicato, si tratta di una memoria facoltativa.*

Gennaio#1*Ottava del Natale del Signore, Maria Santissima Madre di Dio*Solennità
2*Santi Basilio Magno e Gregorio Nazianzeno, vescovi e dottori della Chiesa*Memoria
3*Santissimo Nome di Gesù*
4**
5**
6*Epifania del Signore*Solennità
7*San Raimondo de Peñafort, sacerdote*
8**
9**
10**
11**
12**
13*Sant'Ilario, vescovo e dottore della Chiesa*
14**
15**
16**
17*Sant'Antonio, abate*Memoria
18**
19**
20*San Fabiano, papa e martire*
*San Sebastiano, martire*
21*Sant'Agnese, vergine e martire*Memoria
22*San Vincenzo, diacono e martire*
23**
24*San Francesco di Sales, vescovo e dottore della Chiesa*Memoria
25*Conversione di San Paolo, apostolo*Festa
26*Santi Timoteo e Tito, vescovi*Memoria
27*Sant'Angela Merici, vergine*
28*San Tommaso d'Aquino, sacerdote e dottore della Chiesa*Memoria
29**
30**
31*San Giovanni Bosco, sacerdote*Memoria

****In alcuni paesi l'Epifania si celebra la prima domenica dopo il 1° gennaio.*Solennità
****Domenica dopo l'Epifania (oppure, se l'Epifania si celebra il 7 o l'8 gennaio, il lunedì seguente)://Battesimo del Signore*Festa

Febbraio#1**
2*Presentazione del Signore*Festa
3*San Biagio, vescovo e martire*
*Sant'Oscar, vescovo*
4**
5*Sant'Agata, vergine e martire*Memoria
6*Santi Paolo Miki e compagni, martiri*Memoria
7**
8*San Girolamo Emiliani*
*Santa Giuseppina Bakhita, vergine*
9**
10*Santa Scolastica, vergine*Memoria
11*Beata Vergine Maria di Lourdes*
12**
13**
14*Santi Cirillo, monaco, e Metodio, vescovo*Memoria
15**
16**
17*Santi sette Fondatori dell'Ordine dei Servi della beata Vergine Maria*
18**
19**
20**
21*San Pier Damiani, vescovo e dottore della Chiesa*
22*Cattedra di San Pietro, apostolo*Festa
23*San Policarpo, vescovo e martire*Memoria
24**
25**
26**
27*San Gregorio di Narek, abate e dottore della Chiesa*
28**

Marzo#1**
2**
3**
4*San Casimiro*
5**
6**
7*Sante Perpetua e Felicita, martiri*Memoria
8*San Giovanni di Dio, religioso*
9*Santa Francesca Romana, religiosa*
10**
11**
12**
13**
14**
15**
16**
17*San Patrizio, vescovo*
18*San Cirillo di Gerusalemme, vescovo e dottore della Chiesa*
19*San Giuseppe, sposo della beata Vergine Maria*Solennità
20**
21**
22**
23*San Turibio de Mogrovejo, vescovo*
24**
25*Annunciazione del Signore*Solennità
26**
27**
28**
29**
30**
31**

Aprile#1**
2*San Francesco da Paola, eremita*
3**
4*Sant'Isidoro, vescovo e dottore della Chiesa*
5*San Vincenzo Ferrer, sacerdote*
6**
7*San Giovanni Battista de La Salle, sacerdote*Memoria
8**
9**
10**
11*San Stanislao, vescovo e martire*Memoria
12**
13*San Martino I, papa e martire*
14**
15**
16**
17**
18**
19**
20**
21*Sant'Anselmo, vescovo e dottore della Chiesa*
22**
23*San Giorgio, martire*
*Sant'Adalberto, vescovo e martire*
24*San Fedele da Sigmaringen, sacerdote e martire*
25*San Marco, evangelista*Festa
26**
27**
28*San Pietro Chanel, sacerdote e martire*
*San Luigi Maria Grignion de Montfort, sacerdote*
29*Santa Caterina da Siena, vergine e dottore della Chiesa*Memoria
30*San Pio V, papa*

Maggio#1*San Giuseppe lavoratore*
2*Sant'Atanasio, vescovo e dottore della Chiesa*Memoria
3*Santi Filippo e Giacomo, apostoli*Festa
4**
5**
6**
7**
8**
9**
10*San Giovanni d'Avila, sacerdote e dottore della Chiesa*
11**
12*Santi Nereo e Achilleo, martiri*
*San Pancrazio, martire*
13*Beata Vergine Maria di Fatima*
14*San Mattia, apostolo*Festa
15**
16**
17**
18*San Giovanni I, papa e martire*
19**
20*San Bernardino da Siena, sacerdote*
21*Santi Cristoforo Magallanes e compagni, martiri*
22*Santa Rita da Cascia, religiosa*
23**
24**
25*San Beda il Venerabile, sacerdote e dottore della Chiesa*
*San Gregorio VII, papa*
*Santa Maria Maddalena de' Pazzi, vergine*
26*San Filippo Neri, sacerdote*Memoria
27*Sant'Agostino di Canterbury, vescovo*
28**
29*San Paolo VI, papa*
30**
31*Visitazione della beata Vergine Maria*Festa

****Lunedì dopo Pentecoste: Beata Vergine Maria Madre della Chiesa*Memoria
****Giovedì dopo Pentecoste: Nostro Signore Gesù Cristo, sommo ed eterno Sacerdote*Festa
****Prima domenica dopo Pentecoste: Santissima Trinità*Solennità
****Giovedì dopo la Santissima Trinità (o, dove la solennità è trasferita, la domenica seguente)://Santissimo Corpo e Sangue di Cristo*Solennità

Giugno#1*San Giustino, martire*Memoria
2*Santi Marcellino e Pietro, martiri*
3*Santi Carlo Lwanga e compagni, martiri*Memoria
4**
5*San Bonifacio, vescovo e martire*Memoria
6*San Norberto, vescovo*
7**
8**
9*Sant'Efrem, diacono e dottore della Chiesa*
10**
11*San Barnaba, apostolo*Memoria
12**
13*Sant'Antonio di Padova, sacerdote e dottore della Chiesa*Memoria
14**
15**
16**
17**
18**
19*San Romualdo, abate*
20**
21*San Luigi Gonzaga, religioso*Memoria
22*San Paolino da Nola, vescovo*
*Santi Giovanni Fisher, vescovo, e Tommaso Moro, martiri*
23**
24*Natività di San Giovanni Battista*Solennità
25**
26**
27*San Cirillo d'Alessandria, vescovo e dottore della Chiesa*
28*Sant'Ireneo, vescovo e martire*Memoria
29*Santi Pietro e Paolo, apostoli*Solennità
30*Santi Primi Martiri della santa Chiesa di Roma*

****Venerdì dopo la seconda domenica dopo Pentecoste: Sacratissimo Cuore di Gesù*Solennità
****Sabato dopo la seconda domenica dopo Pentecoste: Cuore Immacolato della beata Vergine Maria*Memoria

Luglio#1**
2**
3*San Tommaso, apostolo*Festa
4*Santa Elisabetta di Portogallo*
5*Sant'Antonio Maria Zaccaria, sacerdote*
6*Santa Maria Goretti, vergine e martire*
7**
8**
9*Santi Agostino Zhao Rong e compagni, martiri*
10**
11*San Benedetto, abate*Memoria
12**
13*Sant'Enrico*
14*San Camillo de Lellis, sacerdote*
15*San Bonaventura, vescovo e dottore della Chiesa*Memoria
16*Beata Vergine Maria del Monte Carmelo*
17**
18**
19**
20*Sant'Apollinare, vescovo e martire*
21*San Lorenzo da Brindisi, sacerdote e dottore della Chiesa*
22*Santa Maria Maddalena*Festa
23*Santa Brigida, religiosa*
24*San Charbel Makhluf, sacerdote*
25*San Giacomo, apostolo*Festa
26*Santi Gioacchino e Anna, genitori della beata Vergine Maria*Memoria
27**
28**
29*Santi Marta, Maria e Lazzaro*Memoria
30*San Pietro Crisologo, vescovo e dottore della Chiesa*
31*Sant'Ignazio di Loyola, sacerdote*Memoria

Agosto#1*Sant'Alfonso Maria de' Liguori, vescovo e dottore della Chiesa*Memoria
2*Sant'Eusebio di Vercelli, vescovo*
*San Pietro Giuliano Eymard, sacerdote*
3**
4*San Giovanni Maria Vianney, sacerdote*Memoria
5*Dedicazione della Basilica di Santa Maria Maggiore*
6*Trasfigurazione del Signore*Festa
7*Santi Sisto II, papa, e compagni, martiri*
*San Gaetano, sacerdote*
8*San Domenico, sacerdote*Memoria
9*Santa Teresa Benedetta della Croce, vergine e martire*
10*San Lorenzo, diacono e martire*Festa
11*Santa Chiara, vergine*Memoria
12*Santa Giovanna Francesca de Chantal, religiosa*
13*Santi Ponziano, papa, e Ippolito, sacerdote, martiri*
14*San Massimiliano Maria Kolbe, sacerdote e martire*Memoria
15*Assunzione della beata Vergine Maria*Solennità
16*Santo Stefano di Ungheria*
17**
18**
19*San Giovanni Eudes, sacerdote*
20*San Bernardo, abate e dottore della Chiesa*Memoria
21*San Pio X, papa*Memoria
22*Beata Vergine Maria Regina*Memoria
23*Santa Rosa da Lima, vergine*
24*San Bartolomeo, apostolo*Festa
25*San Ludovico*
*San Giuseppe Calasanzio, sacerdote*
26**
27*Santa Monica*Memoria
28*Sant'Agostino, vescovo e dottore della Chiesa*Memoria
29*Martirio di San Giovanni Battista*Memoria
30**
31**

Settembre#1**
2**
3*San Gregorio Magno, papa e dottore della Chiesa*Memoria
4**
5*Santa Teresa di Calcutta, vergine*
6**
7**
8*Natività della beata Vergine Maria*Festa
9*San Pietro Claver, sacerdote*
10**
11**
12*Santissimo Nome di Maria*
13*San Giovanni Crisostomo, vescovo e dottore della Chiesa*Memoria
14*Esaltazione della Santa Croce*Festa
15*Beata Vergine Maria Addolorata*Memoria
16*Santi Cornelio, papa, e Cipriano, vescovo, martiri*Memoria
17*San Roberto Bellarmino, vescovo e dottore della Chiesa*
*Santa Ildegarda di Bingen, vergine e dottore della Chiesa*
18**
19*San Gennaro, vescovo e martire*
20*Santi Andrea Kim Taegon, sacerdote, Paolo Chong Hasang e compagni, martiri*Memoria
21*San Matteo, apostolo ed evangelista*Festa
22**
23*San Pio da Pietrelcina, sacerdote*Memoria
24**
25**
26*Santi Cosma e Damiano, martiri*
27*San Vincenzo de' Paoli, sacerdote*Memoria
28*San Venceslao, martire*
*Santi Lorenzo Ruiz e compagni, martiri*
29*Santi Michele, Gabriele e Raffaele, arcangeli*Festa
30*San Girolamo, sacerdote e dottore della Chiesa*Memoria

Ottobre#1*Santa Teresa di Gesù Bambino, vergine e dottore della Chiesa*Memoria
2*Santi Angeli Custodi*Memoria
3**
4*San Francesco d'Assisi*Memoria
5*Santa Faustina Kowalska, vergine*
6*San Bruno, sacerdote*
7*Beata Vergine Maria del Rosario*Memoria
8**
9*Santi Dionigi, vescovo, e compagni, martiri*
*San Giovanni Leonardi, sacerdote*
10**
11*San Giovanni XXIII, papa*
12**
13**
14*San Callisto I, papa e martire*
15*Santa Teresa di Gesù, vergine e dottore della Chiesa*Memoria
16*Santa Edvige, religiosa*
*Santa Margherita Maria Alacoque, vergine*
17*Sant'Ignazio di Antiochia, vescovo e martire*Memoria
18*San Luca, evangelista*Festa
19*Santi Giovanni de Brébeuf e Isacco Jogues, sacerdoti, e compagni, martiri*
*San Paolo della Croce, sacerdote*
20**
21**
22*San Giovanni Paolo II, papa*
23*San Giovanni da Capestrano, sacerdote*
24*Sant'Antonio Maria Claret, vescovo*
25**
26**
27**
28*Santi Simone e Giuda, apostoli*Festa
29**
30**
31**

Novembre#1*Tutti i Santi*Solennità
2*Commemorazione di tutti i fedeli defunti*Solennità
3*San Martino de Porres, religioso*
4*San Carlo Borromeo, vescovo*Memoria
5**
6**
7**
8**
9*Dedicazione della Basilica Lateranense*Festa
10*San Leone Magno, papa e dottore della Chiesa*Memoria
11*San Martino di Tours, vescovo*Memoria
12*San Giosafat, vescovo e martire*Memoria
13**
14**
15*Sant'Alberto Magno, vescovo e dottore della Chiesa*
16*Santa Margherita di Scozia*
*Santa Geltrude, vergine*
17*Santa Elisabetta d'Ungheria, religiosa*Memoria
18*Dedicazione delle Basiliche dei Santi Pietro e Paolo, apostoli*
19**
20**
21*Presentazione della beata Vergine Maria*Memoria
22*Santa Cecilia, vergine e martire*Memoria
23*San Clemente I, papa e martire*
*San Colombano, abate*
24*Santi Andrea Dung-Lac e compagni, martiri*Memoria
25*Santa Caterina d'Alessandria, vergine e martire*
26**
27**
28**
29**
30*Sant'Andrea, apostolo*Festa

****Ultima domenica del Tempo Ordinario: Nostro Signore Gesù Cristo Re dell'universo*Solennità

Dicembre#1**
2**
3*San Francesco Saverio, sacerdote*Memoria
4*San Giovanni Damasceno, sacerdote e dottore della Chiesa*
5**
6*San Nicola, vescovo*
7*Sant'Ambrogio, vescovo e dottore della Chiesa*Memoria
8*Immacolata Concezione della beata Vergine Maria*Solennità
9*San Juan Diego Cuauhtlatoatzin*
10*Beata Vergine Maria di Loreto*
11*San Damaso I, papa*
12*Beata Vergine Maria di Guadalupe*
13*Santa Lucia, vergine e martire*Memoria
14*San Giovanni della Croce, sacerdote e dottore della Chiesa*Memoria
15**
16**
17**
18**
19**
20**
21*San Pietro Canisio, sacerdote e dottore della Chiesa*
22**
23*San Giovanni da Kęty, sacerdote*
24**
25*Natale del Signore*Solennità
26*Santo Stefano, primo martire*Festa
27*San Giovanni, apostolo ed evangelista*Festa
28*Santi Innocenti, martiri*Festa
29*San Tommaso Becket, vescovo e martire*
30**
31*San Silvestro I, papa*

****Domenica fra l'ottava di Natale (o, se non vi è domenica, il 30 dicembre)://Santa Famiglia di Gesù, Maria e Giuseppe*Festa</translation>
    </message>
    <message>
        <source>kIntros</source>
        <translation>Questo calendario è detto «generale» perché mostra tutte le celebrazioni, indipendentemente dall'anno in corso.
Indica le date delle celebrazioni, ma non i giorni della settimana in cui cadono.
Per questo non mostra le «feste mobili» (la Pasqua e quelle che ne dipendono), che si trovano nella finestra «Tabella degli anni liturgici».</translation>
    </message>
    <message>
        <source>kCalendarHeading</source>
        <translation>Mese*Gg.*Celebrazione*Grado</translation>
    </message>
</context>
</TS>
