% Build step: a copy of the engine's boot file whose one member is stored
% rather than compressed, which go.exe holds in itself and starts the
% engine from when the installed boot file is still the one copied (so
% that starting does not inflate it every time).
%
%   swipl --no-packs -f none descomprime_boot.pl -- BOOT.prc SAIDA.prc

:- use_module(library(zip)).
:- initialization(main, main).

membro('$prolog/state.qlf').

main :-
    current_prolog_flag(argv, [Entrada, Saida]),
    membro(Membro),
    setup_call_cleanup(
        zip_open(Entrada, read, De, []),
        ( zipper_goto(De, file(Membro)),
          setup_call_cleanup(
              zipper_open_current(De, Dentro, [type(binary)]),
              escreve(Saida, Membro, Dentro),
              close(Dentro)) ),
        zip_close(De)).

escreve(Saida, Membro, Dentro) :-
    setup_call_cleanup(
        zip_open(Saida, write, Para, []),
        setup_call_cleanup(
            zipper_open_new_file_in_zip(Para, Membro, Fora, [method(store)]),
            ( set_stream(Fora, type(binary)), copy_stream_data(Dentro, Fora) ),
            close(Fora)),
        zip_close(Para)).
