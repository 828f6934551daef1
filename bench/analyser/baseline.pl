% The two-process baseline's Prolog half: in the working directory, consult
% gram.pl and the readings (fatos.pl) as Latin-1, take the words of
% frase.txt, print every parse of s//1.
:- initialization(main, main).

main :-
    load_files('gram.pl', [encoding(iso_latin_1)]),
    load_files('fatos.pl', [encoding(iso_latin_1)]),
    setup_call_cleanup(open('frase.txt', read, In, [encoding(iso_latin_1)]),
                       read_line_to_string(In, Line),
                       close(In)),
    split_string(Line, " ", " ", Parts),
    maplist([P, W]>>atom_string(W, P), Parts, Words),
    forall(s(Tree, Words, []), (print(Tree), nl)).
