<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>mainWin</name>
    <message>
        <source>kSundayAll</source>
        <translation>1ª settimana - Domenica A
1ª settimana - Domenica B
1ª settimana - Domenica C
2ª settimana - Domenica A
2ª settimana - Domenica B
2ª settimana - Domenica C
3ª settimana - Domenica A
3ª settimana - Domenica B
3ª settimana - Domenica C
4ª settimana - Domenica A
4ª settimana - Domenica B
4ª settimana - Domenica C
*Natale - Messa della vigilia, solennità
Natale - Messa della notte, solennità
Natale - Messa dell'aurora, solennità
Natale - Messa del giorno, solennità
Santa Famiglia di Gesù, Maria e Giuseppe A, festa
Santa Famiglia di Gesù, Maria e Giuseppe B, festa
Santa Famiglia di Gesù, Maria e Giuseppe C, festa
Maria Santissima Madre di Dio, solennità
2ª Domenica dopo Natale
Epifania del Signore, solennità
Battesimo del Signore A, festa
Battesimo del Signore B, festa
Battesimo del Signore C, festa
*Mercoledì delle Ceneri
1ª settimana - Domenica A
1ª settimana - Domenica B
1ª settimana - Domenica C
2ª settimana - Domenica A
2ª settimana - Domenica B
2ª settimana - Domenica C
3ª settimana - Domenica A
3ª settimana - Domenica B
3ª settimana - Domenica C
4ª settimana - Domenica A
4ª settimana - Domenica B
4ª settimana - Domenica C
5ª settimana - Domenica A
5ª settimana - Domenica B
5ª settimana - Domenica C
Settimana Santa - Domenica delle Palme A
Settimana Santa - Domenica delle Palme B
Settimana Santa - Domenica delle Palme C
Giovedì Santo (mattina)
Giovedì Santo (sera)
Venerdì Santo
*Veglia pasquale A, solennità
Veglia pasquale B, solennità
Veglia pasquale C, solennità
Domenica di Pasqua, solennità
2ª settimana - Domenica A
2ª settimana - Domenica B
2ª settimana - Domenica C
3ª settimana - Domenica A
3ª settimana - Domenica B
3ª settimana - Domenica C
4ª settimana - Domenica A
4ª settimana - Domenica B
4ª settimana - Domenica C
5ª settimana - Domenica A
5ª settimana - Domenica B
5ª settimana - Domenica C
6ª settimana - Domenica A
6ª settimana - Domenica B
6ª settimana - Domenica C
Ascensione del Signore A, solennità
Ascensione del Signore B, solennità
Ascensione del Signore C, solennità
7ª settimana - Domenica A
7ª settimana - Domenica B
7ª settimana - Domenica C
Pentecoste - Messa della vigilia, solennità
Pentecoste A, solennità
Pentecoste B, solennità
Pentecoste C, solennità
*2ª settimana - Domenica A
2ª settimana - Domenica B
2ª settimana - Domenica C
3ª settimana - Domenica A
3ª settimana - Domenica B
3ª settimana - Domenica C
4ª settimana - Domenica A
4ª settimana - Domenica B
4ª settimana - Domenica C
5ª settimana - Domenica A
5ª settimana - Domenica B
5ª settimana - Domenica C
6ª settimana - Domenica A
6ª settimana - Domenica B
6ª settimana - Domenica C
7ª settimana - Domenica A
7ª settimana - Domenica B
7ª settimana - Domenica C
8ª settimana - Domenica A
8ª settimana - Domenica B
8ª settimana - Domenica C
9ª settimana - Domenica A
9ª settimana - Domenica B
9ª settimana - Domenica C
10ª settimana - Domenica A
10ª settimana - Domenica B
10ª settimana - Domenica C
11ª settimana - Domenica A
11ª settimana - Domenica B
11ª settimana - Domenica C
12ª settimana - Domenica A
12ª settimana - Domenica B
12ª settimana - Domenica C
13ª settimana - Domenica A
13ª settimana - Domenica B
13ª settimana - Domenica C
14ª settimana - Domenica A
14ª settimana - Domenica B
14ª settimana - Domenica C
15ª settimana - Domenica A
15ª settimana - Domenica B
15ª settimana - Domenica C
16ª settimana - Domenica A
16ª settimana - Domenica B
16ª settimana - Domenica C
17ª settimana - Domenica A
17ª settimana - Domenica B
17ª settimana - Domenica C
18ª settimana - Domenica A
18ª settimana - Domenica B
18ª settimana - Domenica C
19ª settimana - Domenica A
19ª settimana - Domenica B
19ª settimana - Domenica C
20ª settimana - Domenica A
20ª settimana - Domenica B
20ª settimana - Domenica C
21ª settimana - Domenica A
21ª settimana - Domenica B
21ª settimana - Domenica C
22ª settimana - Domenica A
22ª settimana - Domenica B
22ª settimana - Domenica C
23ª settimana - Domenica A
23ª settimana - Domenica B
23ª settimana - Domenica C
24ª settimana - Domenica A
24ª settimana - Domenica B
24ª settimana - Domenica C
25ª settimana - Domenica A
25ª settimana - Domenica B
25ª settimana - Domenica C
26ª settimana - Domenica A
26ª settimana - Domenica B
26ª settimana - Domenica C
27ª settimana - Domenica A
27ª settimana - Domenica B
27ª settimana - Domenica C
28ª settimana - Domenica A
28ª settimana - Domenica B
28ª settimana - Domenica C
29ª settimana - Domenica A
29ª settimana - Domenica B
29ª settimana - Domenica C
30ª settimana - Domenica A
30ª settimana - Domenica B
30ª settimana - Domenica C
31ª settimana - Domenica A
31ª settimana - Domenica B
31ª settimana - Domenica C
32ª settimana - Domenica A
32ª settimana - Domenica B
32ª settimana - Domenica C
33ª settimana - Domenica A
33ª settimana - Domenica B
33ª settimana - Domenica C
Cristo Re dell'universo A, solennità
Cristo Re dell'universo B, solennità
Cristo Re dell'universo C, solennità
Santissima Trinità A, solennità
Santissima Trinità B, solennità
Santissima Trinità C, solennità
Santissimo Corpo e Sangue di Cristo A, solennità
Santissimo Corpo e Sangue di Cristo B, solennità
Santissimo Corpo e Sangue di Cristo C, solennità
Sacratissimo Cuore di Gesù A, solennità
Sacratissimo Cuore di Gesù B, solennità
Sacratissimo Cuore di Gesù C, solennità</translation>
    </message>
    <message>
        <source>kWeeksAll</source>
        <translation>1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
17 dicembre
18 dicembre
19 dicembre
20 dicembre
21 dicembre
22 dicembre
23 dicembre
24 dicembre
*29 dicembre
30 dicembre
31 dicembre
2 gennaio
3 gennaio
4 gennaio
5 gennaio
6 gennaio (prima dell'Epifania)
7 gennaio (prima dell'Epifania)
Lunedì o 7 gennaio
Martedì o 8 gennaio
Mercoledì o 9 gennaio
Giovedì o 10 gennaio
Venerdì o 11 gennaio
Sabato o 12 gennaio
*Giovedì dopo le Ceneri
Venerdì dopo le Ceneri
Sabato dopo le Ceneri
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana (a scelta)
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana (a scelta)
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana (a scelta)
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
Settimana Santa - Lunedì
Settimana Santa - Martedì
Settimana Santa - Mercoledì
*Ottava di Pasqua - Lunedì
Ottava di Pasqua - Martedì
Ottava di Pasqua - Mercoledì
Ottava di Pasqua - Giovedì
Ottava di Pasqua - Venerdì
Ottava di Pasqua - Sabato
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
6ª settimana - Giovedì
6ª settimana - Venerdì
6ª settimana - Sabato
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato (mattina)
*1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
6ª settimana - Giovedì
6ª settimana - Venerdì
6ª settimana - Sabato
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato
8ª settimana - Lunedì
8ª settimana - Martedì
8ª settimana - Mercoledì
8ª settimana - Giovedì
8ª settimana - Venerdì
8ª settimana - Sabato
9ª settimana - Lunedì
9ª settimana - Martedì
9ª settimana - Mercoledì
9ª settimana - Giovedì
9ª settimana - Venerdì
9ª settimana - Sabato
10ª settimana - Lunedì
10ª settimana - Martedì
10ª settimana - Mercoledì
10ª settimana - Giovedì
10ª settimana - Venerdì
10ª settimana - Sabato
11ª settimana - Lunedì
11ª settimana - Martedì
11ª settimana - Mercoledì
11ª settimana - Giovedì
11ª settimana - Venerdì
11ª settimana - Sabato
12ª settimana - Lunedì
12ª settimana - Martedì
12ª settimana - Mercoledì
12ª settimana - Giovedì
12ª settimana - Venerdì
12ª settimana - Sabato
13ª settimana - Lunedì
13ª settimana - Martedì
13ª settimana - Mercoledì
13ª settimana - Giovedì
13ª settimana - Venerdì
13ª settimana - Sabato
14ª settimana - Lunedì
14ª settimana - Martedì
14ª settimana - Mercoledì
14ª settimana - Giovedì
14ª settimana - Venerdì
14ª settimana - Sabato
15ª settimana - Lunedì
15ª settimana - Martedì
15ª settimana - Mercoledì
15ª settimana - Giovedì
15ª settimana - Venerdì
15ª settimana - Sabato
16ª settimana - Lunedì
16ª settimana - Martedì
16ª settimana - Mercoledì
16ª settimana - Giovedì
16ª settimana - Venerdì
16ª settimana - Sabato
17ª settimana - Lunedì
17ª settimana - Martedì
17ª settimana - Mercoledì
17ª settimana - Giovedì
17ª settimana - Venerdì
17ª settimana - Sabato
18ª settimana - Lunedì
18ª settimana - Martedì
18ª settimana - Mercoledì
18ª settimana - Giovedì
18ª settimana - Venerdì
18ª settimana - Sabato
19ª settimana - Lunedì
19ª settimana - Martedì
19ª settimana - Mercoledì
19ª settimana - Giovedì
19ª settimana - Venerdì
19ª settimana - Sabato
20ª settimana - Lunedì
20ª settimana - Martedì
20ª settimana - Mercoledì
20ª settimana - Giovedì
20ª settimana - Venerdì
20ª settimana - Sabato
21ª settimana - Lunedì
21ª settimana - Martedì
21ª settimana - Mercoledì
21ª settimana - Giovedì
21ª settimana - Venerdì
21ª settimana - Sabato
22ª settimana - Lunedì
22ª settimana - Martedì
22ª settimana - Mercoledì
22ª settimana - Giovedì
22ª settimana - Venerdì
22ª settimana - Sabato
23ª settimana - Lunedì
23ª settimana - Martedì
23ª settimana - Mercoledì
23ª settimana - Giovedì
23ª settimana - Venerdì
23ª settimana - Sabato
24ª settimana - Lunedì
24ª settimana - Martedì
24ª settimana - Mercoledì
24ª settimana - Giovedì
24ª settimana - Venerdì
24ª settimana - Sabato
25ª settimana - Lunedì
25ª settimana - Martedì
25ª settimana - Mercoledì
25ª settimana - Giovedì
25ª settimana - Venerdì
25ª settimana - Sabato
26ª settimana - Lunedì
26ª settimana - Martedì
26ª settimana - Mercoledì
26ª settimana - Giovedì
26ª settimana - Venerdì
26ª settimana - Sabato
27ª settimana - Lunedì
27ª settimana - Martedì
27ª settimana - Mercoledì
27ª settimana - Giovedì
27ª settimana - Venerdì
27ª settimana - Sabato
28ª settimana - Lunedì
28ª settimana - Martedì
28ª settimana - Mercoledì
28ª settimana - Giovedì
28ª settimana - Venerdì
28ª settimana - Sabato
29ª settimana - Lunedì
29ª settimana - Martedì
29ª settimana - Mercoledì
29ª settimana - Giovedì
29ª settimana - Venerdì
29ª settimana - Sabato
30ª settimana - Lunedì
30ª settimana - Martedì
30ª settimana - Mercoledì
30ª settimana - Giovedì
30ª settimana - Venerdì
30ª settimana - Sabato
31ª settimana - Lunedì
31ª settimana - Martedì
31ª settimana - Mercoledì
31ª settimana - Giovedì
31ª settimana - Venerdì
31ª settimana - Sabato
32ª settimana - Lunedì
32ª settimana - Martedì
32ª settimana - Mercoledì
32ª settimana - Giovedì
32ª settimana - Venerdì
32ª settimana - Sabato
33ª settimana - Lunedì
33ª settimana - Martedì
33ª settimana - Mercoledì
33ª settimana - Giovedì
33ª settimana - Venerdì
33ª settimana - Sabato
34ª settimana - Lunedì
34ª settimana - Martedì
34ª settimana - Mercoledì
34ª settimana - Giovedì
34ª settimana - Venerdì
34ª settimana - Sabato</translation>
    </message>
    <message>
        <source>kSolemnAll</source>
        <translation>25 gennaio - Conversione di San Paolo, apostolo, festa
26 gennaio - Santi Timoteo e Tito, vescovi, memoria
2 febbraio - Presentazione del Signore, festa
22 febbraio - Cattedra di San Pietro, apostolo, festa
19 marzo - San Giuseppe, sposo della beata Vergine Maria, solennità
25 marzo - Annunciazione del Signore, solennità
25 aprile - San Marco, evangelista, festa
3 maggio - Santi Filippo e Giacomo, apostoli, festa
14 maggio - San Mattia, apostolo, festa
31 maggio - Visitazione della beata Vergine Maria, festa
!!! - Beata Vergine Maria Madre della Chiesa, memoria
+++ - Nostro Signore Gesù Cristo, sommo ed eterno Sacerdote–A, festa
+++ - Nostro Signore Gesù Cristo, sommo ed eterno Sacerdote–B, festa
+++ - Nostro Signore Gesù Cristo, sommo ed eterno Sacerdote–C, festa
??? - Cuore Immacolato della beata Vergine Maria, memoria
11 giugno - San Barnaba, apostolo, memoria
24 giugno - Natività di San Giovanni Battista, solennità (vigilia)
24 giugno - Natività di San Giovanni Battista, solennità
29 giugno - Santi Pietro e Paolo, apostoli, solennità (vigilia)
29 giugno - Santi Pietro e Paolo, apostoli, solennità
3 luglio - San Tommaso, apostolo, festa
22 luglio - Santa Maria Maddalena, festa
25 luglio - San Giacomo, apostolo, festa
29 luglio - Santi Marta, Maria e Lazzaro, memoria
6 agosto - Trasfigurazione del Signore–A, festa
6 agosto - Trasfigurazione del Signore–B, festa
6 agosto - Trasfigurazione del Signore–C, festa
10 agosto - San Lorenzo, diacono e martire, festa
15 agosto - Assunzione della beata Vergine Maria, solennità (vigilia)
15 agosto - Assunzione della beata Vergine Maria, solennità
24 agosto - San Bartolomeo, apostolo, festa
29 agosto - Martirio di San Giovanni Battista, memoria
8 settembre - Natività della beata Vergine Maria, festa
14 settembre - Esaltazione della Santa Croce, festa
15 settembre - Beata Vergine Maria Addolorata, memoria
21 settembre - San Matteo, apostolo ed evangelista, festa
29 settembre - Santi Michele, Gabriele e Raffaele, arcangeli, festa
2 ottobre - Santi Angeli Custodi, memoria
18 ottobre - San Luca, evangelista, festa
28 ottobre - Santi Simone e Giuda, apostoli, festa
1° novembre - Tutti i Santi, solennità
2 novembre - Commemorazione di tutti i fedeli defunti (1ª Messa), con rango di solennità
2 novembre - Commemorazione di tutti i fedeli defunti (2ª Messa), con rango di solennità
2 novembre - Commemorazione di tutti i fedeli defunti (3ª Messa), con rango di solennità
9 novembre - Dedicazione della Basilica Lateranense, festa
30 novembre - Sant'Andrea, apostolo, festa
8 dicembre - Immacolata Concezione della beata Vergine Maria, solennità
26 dicembre - Santo Stefano, primo martire, festa
27 dicembre - San Giovanni, apostolo ed evangelista, festa
28 dicembre - Santi Innocenti, martiri, festa</translation>
    </message>
    <message>
        <source>kWelcome</source>
        <translation>Benvenuto, </translation>
    </message>
    <message>
        <source>kWelcome1</source>
        <translation>
Impostare la lingua dell'interfaccia e le altre voci nelle Opzioni.
Grazie.</translation>
    </message>
    <message>
        <source>kSolemnityMoved</source>
        <translation>Quest'anno questa solennità si celebra in questa data.</translation>
    </message>
    <message>
        <source>kHolyWeek</source>
        <translation>Settimana Santa</translation>
    </message>
    <message>
        <source>kTriduum</source>
        <translation>Triduo pasquale</translation>
    </message>
    <message>
        <source>kPaschalVigilTime</source>
        <translation>La Veglia pasquale inizia dopo il calar della notte e termina prima dell'alba della domenica.</translation>
    </message>
    <message>
        <source>kMovedTo23</source>
        <translation>Celebrazione anticipata al 23 giugno.</translation>
    </message>
    <message>
        <source>kRubricSunday</source>
        <translation> (Anno</translation>
    </message>
    <message>
        <source>kRubricYearEven</source>
        <translation> (Anno pari)</translation>
    </message>
    <message>
        <source>kRubricYearOdd</source>
        <translation> (Anno dispari)</translation>
    </message>
    <message>
        <source>kGloria</source>
        <translation>Gloria</translation>
    </message>
    <message>
        <source>kCreed</source>
        <translation>Credo</translation>
    </message>
    <message>
        <source>kSequence</source>
        <translation>Sequenza</translation>
    </message>
    <message>
        <source>kAuto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>kManual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>kAnyDay</source>
        <translation>Qualsiasi giorno (salmi a scelta)</translation>
    </message>
    <message>
        <source>kCompline</source>
        <translation>Notte (Compieta)</translation>
    </message>
    <message>
        <source>kFirstVsp</source>
        <translation>[Primi Vespri]</translation>
    </message>
    <message>
        <source>kInvitat</source>
        <translation>Invitatorio</translation>
    </message>
    <message>
        <source>kLauds</source>
        <translation>Mattino (Lodi)</translation>
    </message>
    <message>
        <source>kLH</source>
        <translation>OM</translation>
    </message>
    <message>
        <source>kMiddays</source>
        <translation>Terza*Sesta*Nona</translation>
    </message>
    <message>
        <source>kReadingCapt</source>
        <translation>Uff. Lett.</translation>
    </message>
    <message>
        <source>kSecndVsp</source>
        <translation>[Secondi Vespri]</translation>
    </message>
    <message>
        <source>kVespers</source>
        <translation>Sera (Vespri)</translation>
    </message>
    <message>
        <source>kWeekDays</source>
        <translation>Domenica&#13;Lunedì&#13;Martedì&#13;Mercoledì&#13;Giovedì&#13;Venerdì&#13;Sabato</translation>
    </message>
    <message>
        <source>kWeeksOptAll</source>
        <translation>1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
4ª settimana - Domenica
17 dicembre
18 dicembre
19 dicembre
20 dicembre
21 dicembre
22 dicembre
23 dicembre
24 dicembre
*25 dicembre: Natale del Signore
Santa Famiglia di Gesù, Maria e Giuseppe
29 dicembre
30 dicembre
31 dicembre
1° gennaio: Maria Santissima Madre di Dio
2ª Domenica dopo Natale
2 gennaio
3 gennaio
4 gennaio
5 gennaio
6 gennaio (prima dell'Epifania)
7 gennaio (prima dell'Epifania)
Epifania del Signore
Lunedì o 7 gennaio
Martedì o 8 gennaio
Mercoledì o 9 gennaio
Giovedì o 10 gennaio
Venerdì o 11 gennaio
Sabato o 12 gennaio
Battesimo del Signore
*Mercoledì delle Ceneri
Giovedì dopo le Ceneri
Venerdì dopo le Ceneri
Sabato dopo le Ceneri
1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
Domenica delle Palme
Settimana Santa - Lunedì
Settimana Santa - Martedì
Settimana Santa - Mercoledì
Giovedì Santo
Venerdì Santo
Sabato Santo
*Domenica di Pasqua
Ottava di Pasqua - Lunedì
Ottava di Pasqua - Martedì
Ottava di Pasqua - Mercoledì
Ottava di Pasqua - Giovedì
Ottava di Pasqua - Venerdì
Ottava di Pasqua - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Domenica
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
6ª settimana - Giovedì
6ª settimana - Venerdì
6ª settimana - Sabato
Ascensione del Signore
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato
Pentecoste
*Santissima Trinità
Santissimo Corpo e Sangue di Cristo
Sacratissimo Cuore di Gesù
1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Domenica
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
6ª settimana - Giovedì
6ª settimana - Venerdì
6ª settimana - Sabato
7ª settimana - Domenica
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato
8ª settimana - Domenica
8ª settimana - Lunedì
8ª settimana - Martedì
8ª settimana - Mercoledì
8ª settimana - Giovedì
8ª settimana - Venerdì
8ª settimana - Sabato
9ª settimana - Domenica
9ª settimana - Lunedì
9ª settimana - Martedì
9ª settimana - Mercoledì
9ª settimana - Giovedì
9ª settimana - Venerdì
9ª settimana - Sabato
10ª settimana - Domenica
10ª settimana - Lunedì
10ª settimana - Martedì
10ª settimana - Mercoledì
10ª settimana - Giovedì
10ª settimana - Venerdì
10ª settimana - Sabato
11ª settimana - Domenica
11ª settimana - Lunedì
11ª settimana - Martedì
11ª settimana - Mercoledì
11ª settimana - Giovedì
11ª settimana - Venerdì
11ª settimana - Sabato
12ª settimana - Domenica
12ª settimana - Lunedì
12ª settimana - Martedì
12ª settimana - Mercoledì
12ª settimana - Giovedì
12ª settimana - Venerdì
12ª settimana - Sabato
13ª settimana - Domenica
13ª settimana - Lunedì
13ª settimana - Martedì
13ª settimana - Mercoledì
13ª settimana - Giovedì
13ª settimana - Venerdì
13ª settimana - Sabato
14ª settimana - Domenica
14ª settimana - Lunedì
14ª settimana - Martedì
14ª settimana - Mercoledì
14ª settimana - Giovedì
14ª settimana - Venerdì
14ª settimana - Sabato
15ª settimana - Domenica
15ª settimana - Lunedì
15ª settimana - Martedì
15ª settimana - Mercoledì
15ª settimana - Giovedì
15ª settimana - Venerdì
15ª settimana - Sabato
16ª settimana - Domenica
16ª settimana - Lunedì
16ª settimana - Martedì
16ª settimana - Mercoledì
16ª settimana - Giovedì
16ª settimana - Venerdì
16ª settimana - Sabato
17ª settimana - Domenica
17ª settimana - Lunedì
17ª settimana - Martedì
17ª settimana - Mercoledì
17ª settimana - Giovedì
17ª settimana - Venerdì
17ª settimana - Sabato
18ª settimana - Domenica
18ª settimana - Lunedì
18ª settimana - Martedì
18ª settimana - Mercoledì
18ª settimana - Giovedì
18ª settimana - Venerdì
18ª settimana - Sabato
19ª settimana - Domenica
19ª settimana - Lunedì
19ª settimana - Martedì
19ª settimana - Mercoledì
19ª settimana - Giovedì
19ª settimana - Venerdì
19ª settimana - Sabato
20ª settimana - Domenica
20ª settimana - Lunedì
20ª settimana - Martedì
20ª settimana - Mercoledì
20ª settimana - Giovedì
20ª settimana - Venerdì
20ª settimana - Sabato
21ª settimana - Domenica
21ª settimana - Lunedì
21ª settimana - Martedì
21ª settimana - Mercoledì
21ª settimana - Giovedì
21ª settimana - Venerdì
21ª settimana - Sabato
22ª settimana - Domenica
22ª settimana - Lunedì
22ª settimana - Martedì
22ª settimana - Mercoledì
22ª settimana - Giovedì
22ª settimana - Venerdì
22ª settimana - Sabato
23ª settimana - Domenica
23ª settimana - Lunedì
23ª settimana - Martedì
23ª settimana - Mercoledì
23ª settimana - Giovedì
23ª settimana - Venerdì
23ª settimana - Sabato
24ª settimana - Domenica
24ª settimana - Lunedì
24ª settimana - Martedì
24ª settimana - Mercoledì
24ª settimana - Giovedì
24ª settimana - Venerdì
24ª settimana - Sabato
25ª settimana - Domenica
25ª settimana - Lunedì
25ª settimana - Martedì
25ª settimana - Mercoledì
25ª settimana - Giovedì
25ª settimana - Venerdì
25ª settimana - Sabato
26ª settimana - Domenica
26ª settimana - Lunedì
26ª settimana - Martedì
26ª settimana - Mercoledì
26ª settimana - Giovedì
26ª settimana - Venerdì
26ª settimana - Sabato
27ª settimana - Domenica
27ª settimana - Lunedì
27ª settimana - Martedì
27ª settimana - Mercoledì
27ª settimana - Giovedì
27ª settimana - Venerdì
27ª settimana - Sabato
28ª settimana - Domenica
28ª settimana - Lunedì
28ª settimana - Martedì
28ª settimana - Mercoledì
28ª settimana - Giovedì
28ª settimana - Venerdì
28ª settimana - Sabato
29ª settimana - Domenica
29ª settimana - Lunedì
29ª settimana - Martedì
29ª settimana - Mercoledì
29ª settimana - Giovedì
29ª settimana - Venerdì
29ª settimana - Sabato
30ª settimana - Domenica
30ª settimana - Lunedì
30ª settimana - Martedì
30ª settimana - Mercoledì
30ª settimana - Giovedì
30ª settimana - Venerdì
30ª settimana - Sabato
31ª settimana - Domenica
31ª settimana - Lunedì
31ª settimana - Martedì
31ª settimana - Mercoledì
31ª settimana - Giovedì
31ª settimana - Venerdì
31ª settimana - Sabato
32ª settimana - Domenica
32ª settimana - Lunedì
32ª settimana - Martedì
32ª settimana - Mercoledì
32ª settimana - Giovedì
32ª settimana - Venerdì
32ª settimana - Sabato
33ª settimana - Domenica
33ª settimana - Lunedì
33ª settimana - Martedì
33ª settimana - Mercoledì
33ª settimana - Giovedì
33ª settimana - Venerdì
33ª settimana - Sabato
34ª settimana - Domenica - Cristo Re dell'universo
34ª settimana - Lunedì
34ª settimana - Martedì
34ª settimana - Mercoledì
34ª settimana - Giovedì
34ª settimana - Venerdì
34ª settimana - Sabato</translation>
    </message>
    <message>
        <source>kSolemnAllLit</source>
        <translation>21 gennaio - Sant'Agnese
25 gennaio - Conversione di San Paolo
2 febbraio - Presentazione del Signore
22 febbraio - Cattedra di San Pietro
19 marzo - San Giuseppe
25 marzo - Annunciazione del Signore
25 aprile - San Marco
3 maggio - Santi Filippo e Giacomo
14 maggio - San Mattia
31 maggio - Visitazione della beata Vergine Maria
!!! - Beata Vergine Maria Madre della Chiesa, memoria
+++ - Nostro Signore Gesù Cristo, sommo ed eterno Sacerdote, festa
??? - Cuore Immacolato della beata Vergine Maria
11 giugno - San Barnaba
24 giugno - Natività di San Giovanni Battista
29 giugno - Santi Pietro e Paolo
3 luglio - San Tommaso
22 luglio - Santa Maria Maddalena
25 luglio - San Giacomo
6 agosto - Trasfigurazione del Signore
10 agosto - San Lorenzo
15 agosto - Assunzione della beata Vergine Maria
24 agosto - San Bartolomeo
29 agosto - Martirio di San Giovanni Battista
8 settembre - Natività della beata Vergine Maria
14 settembre - Esaltazione della Santa Croce
15 settembre - Beata Vergine Maria Addolorata
21 settembre - San Matteo
29 settembre - Santi Michele, Gabriele e Raffaele
2 ottobre - Santi Angeli Custodi
7 ottobre - Beata Vergine Maria del Rosario
18 ottobre - San Luca
28 ottobre - Santi Simone e Giuda
1° novembre - Tutti i Santi
2 novembre - Commemorazione di tutti i fedeli defunti
9 novembre - Dedicazione della Basilica Lateranense
11 novembre - San Martino di Tours
30 novembre - Sant'Andrea
8 dicembre - Immacolata Concezione della beata Vergine Maria
26 dicembre - Santo Stefano
27 dicembre - San Giovanni
28 dicembre - Santi Innocenti</translation>
    </message>
    <message>
        <source>kWeeksAllLit</source>
        <translation>1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
4ª settimana - Domenica
17 dicembre
18 dicembre
19 dicembre
20 dicembre
21 dicembre
22 dicembre
23 dicembre
24 dicembre
*25 dicembre: Natale del Signore
Santa Famiglia di Gesù, Maria e Giuseppe
29 dicembre
30 dicembre
31 dicembre
1° gennaio: Maria Santissima Madre di Dio
2ª Domenica dopo Natale
2 gennaio
3 gennaio
4 gennaio
5 gennaio
6 gennaio (prima dell'Epifania)
7 gennaio (prima dell'Epifania)
Epifania del Signore
Lunedì o 7 gennaio
Martedì o 8 gennaio
Mercoledì o 9 gennaio
Giovedì o 10 gennaio
Venerdì o 11 gennaio
Sabato o 12 gennaio
Battesimo del Signore
*Mercoledì delle Ceneri
Giovedì dopo le Ceneri
Venerdì dopo le Ceneri
Sabato dopo le Ceneri
1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
Domenica delle Palme
Settimana Santa - Lunedì
Settimana Santa - Martedì
Settimana Santa - Mercoledì
Giovedì Santo
Venerdì Santo
Sabato Santo
*Domenica di Pasqua
Ottava di Pasqua - Lunedì
Ottava di Pasqua - Martedì
Ottava di Pasqua - Mercoledì
Ottava di Pasqua - Giovedì
Ottava di Pasqua - Venerdì
Ottava di Pasqua - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Domenica
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
Ascensione del Signore
6ª settimana - Venerdì
6ª settimana - Sabato
7ª settimana - Domenica
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato
Pentecoste
*Santissima Trinità
Santissimo Corpo e Sangue di Cristo
Sacratissimo Cuore di Gesù
1ª settimana - Domenica
1ª settimana - Lunedì
1ª settimana - Martedì
1ª settimana - Mercoledì
1ª settimana - Giovedì
1ª settimana - Venerdì
1ª settimana - Sabato
2ª settimana - Domenica
2ª settimana - Lunedì
2ª settimana - Martedì
2ª settimana - Mercoledì
2ª settimana - Giovedì
2ª settimana - Venerdì
2ª settimana - Sabato
3ª settimana - Domenica
3ª settimana - Lunedì
3ª settimana - Martedì
3ª settimana - Mercoledì
3ª settimana - Giovedì
3ª settimana - Venerdì
3ª settimana - Sabato
4ª settimana - Domenica
4ª settimana - Lunedì
4ª settimana - Martedì
4ª settimana - Mercoledì
4ª settimana - Giovedì
4ª settimana - Venerdì
4ª settimana - Sabato
5ª settimana - Domenica
5ª settimana - Lunedì
5ª settimana - Martedì
5ª settimana - Mercoledì
5ª settimana - Giovedì
5ª settimana - Venerdì
5ª settimana - Sabato
6ª settimana - Domenica
6ª settimana - Lunedì
6ª settimana - Martedì
6ª settimana - Mercoledì
6ª settimana - Giovedì
6ª settimana - Venerdì
6ª settimana - Sabato
7ª settimana - Domenica
7ª settimana - Lunedì
7ª settimana - Martedì
7ª settimana - Mercoledì
7ª settimana - Giovedì
7ª settimana - Venerdì
7ª settimana - Sabato
8ª settimana - Domenica
8ª settimana - Lunedì
8ª settimana - Martedì
8ª settimana - Mercoledì
8ª settimana - Giovedì
8ª settimana - Venerdì
8ª settimana - Sabato
9ª settimana - Domenica
9ª settimana - Lunedì
9ª settimana - Martedì
9ª settimana - Mercoledì
9ª settimana - Giovedì
9ª settimana - Venerdì
9ª settimana - Sabato
10ª settimana - Domenica
10ª settimana - Lunedì
10ª settimana - Martedì
10ª settimana - Mercoledì
10ª settimana - Giovedì
10ª settimana - Venerdì
10ª settimana - Sabato
11ª settimana - Domenica
11ª settimana - Lunedì
11ª settimana - Martedì
11ª settimana - Mercoledì
11ª settimana - Giovedì
11ª settimana - Venerdì
11ª settimana - Sabato
12ª settimana - Domenica
12ª settimana - Lunedì
12ª settimana - Martedì
12ª settimana - Mercoledì
12ª settimana - Giovedì
12ª settimana - Venerdì
12ª settimana - Sabato
13ª settimana - Domenica
13ª settimana - Lunedì
13ª settimana - Martedì
13ª settimana - Mercoledì
13ª settimana - Giovedì
13ª settimana - Venerdì
13ª settimana - Sabato
14ª settimana - Domenica
14ª settimana - Lunedì
14ª settimana - Martedì
14ª settimana - Mercoledì
14ª settimana - Giovedì
14ª settimana - Venerdì
14ª settimana - Sabato
15ª settimana - Domenica
15ª settimana - Lunedì
15ª settimana - Martedì
15ª settimana - Mercoledì
15ª settimana - Giovedì
15ª settimana - Venerdì
15ª settimana - Sabato
16ª settimana - Domenica
16ª settimana - Lunedì
16ª settimana - Martedì
16ª settimana - Mercoledì
16ª settimana - Giovedì
16ª settimana - Venerdì
16ª settimana - Sabato
17ª settimana - Domenica
17ª settimana - Lunedì
17ª settimana - Martedì
17ª settimana - Mercoledì
17ª settimana - Giovedì
17ª settimana - Venerdì
17ª settimana - Sabato
18ª settimana - Domenica
18ª settimana - Lunedì
18ª settimana - Martedì
18ª settimana - Mercoledì
18ª settimana - Giovedì
18ª settimana - Venerdì
18ª settimana - Sabato
19ª settimana - Domenica
19ª settimana - Lunedì
19ª settimana - Martedì
19ª settimana - Mercoledì
19ª settimana - Giovedì
19ª settimana - Venerdì
19ª settimana - Sabato
20ª settimana - Domenica
20ª settimana - Lunedì
20ª settimana - Martedì
20ª settimana - Mercoledì
20ª settimana - Giovedì
20ª settimana - Venerdì
20ª settimana - Sabato
21ª settimana - Domenica
21ª settimana - Lunedì
21ª settimana - Martedì
21ª settimana - Mercoledì
21ª settimana - Giovedì
21ª settimana - Venerdì
21ª settimana - Sabato
22ª settimana - Domenica
22ª settimana - Lunedì
22ª settimana - Martedì
22ª settimana - Mercoledì
22ª settimana - Giovedì
22ª settimana - Venerdì
22ª settimana - Sabato
23ª settimana - Domenica
23ª settimana - Lunedì
23ª settimana - Martedì
23ª settimana - Mercoledì
23ª settimana - Giovedì
23ª settimana - Venerdì
23ª settimana - Sabato
24ª settimana - Domenica
24ª settimana - Lunedì
24ª settimana - Martedì
24ª settimana - Mercoledì
24ª settimana - Giovedì
24ª settimana - Venerdì
24ª settimana - Sabato
25ª settimana - Domenica
25ª settimana - Lunedì
25ª settimana - Martedì
25ª settimana - Mercoledì
25ª settimana - Giovedì
25ª settimana - Venerdì
25ª settimana - Sabato
26ª settimana - Domenica
26ª settimana - Lunedì
26ª settimana - Martedì
26ª settimana - Mercoledì
26ª settimana - Giovedì
26ª settimana - Venerdì
26ª settimana - Sabato
27ª settimana - Domenica
27ª settimana - Lunedì
27ª settimana - Martedì
27ª settimana - Mercoledì
27ª settimana - Giovedì
27ª settimana - Venerdì
27ª settimana - Sabato
28ª settimana - Domenica
28ª settimana - Lunedì
28ª settimana - Martedì
28ª settimana - Mercoledì
28ª settimana - Giovedì
28ª settimana - Venerdì
28ª settimana - Sabato
29ª settimana - Domenica
29ª settimana - Lunedì
29ª settimana - Martedì
29ª settimana - Mercoledì
29ª settimana - Giovedì
29ª settimana - Venerdì
29ª settimana - Sabato
30ª settimana - Domenica
30ª settimana - Lunedì
30ª settimana - Martedì
30ª settimana - Mercoledì
30ª settimana - Giovedì
30ª settimana - Venerdì
30ª settimana - Sabato
31ª settimana - Domenica
31ª settimana - Lunedì
31ª settimana - Martedì
31ª settimana - Mercoledì
31ª settimana - Giovedì
31ª settimana - Venerdì
31ª settimana - Sabato
32ª settimana - Domenica
32ª settimana - Lunedì
32ª settimana - Martedì
32ª settimana - Mercoledì
32ª settimana - Giovedì
32ª settimana - Venerdì
32ª settimana - Sabato
33ª settimana - Domenica
33ª settimana - Lunedì
33ª settimana - Martedì
33ª settimana - Mercoledì
33ª settimana - Giovedì
33ª settimana - Venerdì
33ª settimana - Sabato
34ª settimana - Domenica - Cristo Re dell'universo
34ª settimana - Lunedì
34ª settimana - Martedì
34ª settimana - Mercoledì
34ª settimana - Giovedì
34ª settimana - Venerdì
34ª settimana - Sabato</translation>
    </message>
    <message>
        <source>kMass</source>
        <translation>Messa</translation>
    </message>
    <message>
        <source>kLitHor</source>
        <translation>Ufficio</translation>
    </message>
    <message>
        <source>kReadingCant</source>
        <translation>Cantico</translation>
    </message>
    <message>
        <source>kMemoryTitle</source>
        <translation>Memorie</translation>
    </message>
    <message>
        <source>kErrorMsg</source>
        <translation>Spiacenti, a causa di un riferimento errato uno o più testi non saranno disponibili.</translation>
    </message>
    <message>
        <source>kErrorExpl</source>
        <translation>Se fai clic su “email”, potrò correggere i dati errati.
Grazie.</translation>
    </message>
    <message>
        <source>kTheHours</source>
        <translation>Invitatorio*Lodi (mattino)*Terza (metà mattina)*Sesta (mezzogiorno)*Nona (pomeriggio)*Vespri (sera)*Ufficio delle letture*Compieta (notte)</translation>
    </message>
    <message>
        <source>kBanglaCommon</source>
        <translation>Oltre ai caratteri bengalesi raggruppati sotto “System”, altri caratteri bengalesi possono essere disponibili nell'elenco completo.</translation>
    </message>
    <message>
        <source>kMailFailed</source>
        <translation>Impossibile aprire il programma di posta elettronica. Scrivere a %1.</translation>
    </message>
</context>
</TS>
