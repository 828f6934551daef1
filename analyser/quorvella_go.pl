% go.exe's own Prolog (module quorvella_go): loading the grammar while
% catching its errors and warnings with their lines, describing them in
% Portuguese, and the searches that the engine runs. The build embeds this
% file in go.exe (prolog_support.h); arvore/1, which prints one parse, is
% defined by go.exe in C++.
%
% To try it on its own, with a reading asserted by hand as go.exe would:
%   swipl analyser/quorvella_go.pl
%   ?- assertz((quorvella_go:arvore(A) :- print(A), nl)),
%      quorvella_go:carrega('build/work/gram_prim.pl', 10000000),
%      quorvella_go:prepara_fatos,
%      assertz(morfo(corro, correr, v, t(_, sg, 1, pri))),
%      quorvella_go:analisa([eu, corro], 10000000).
%   s(sn(pro(eu)),sv(v(corro)))

:- module(quorvella_go, []).
:- dynamic carregando/0, problema/3, limite/1.
:- multifile user:message_hook/3.

% While the grammar loads, its errors and warnings are recorded with their
% line instead of being printed.
user:message_hook(Termo, Tipo, Linhas) :-
    quorvella_go:carregando,
    ( Tipo == error ; Tipo == warning ), !,
    quorvella_go:registra(Termo, Tipo, Linhas).

carrega(Arquivo, Limite) :-
    retractall(problema(_, _, _)),
    retractall(limite(_)),
    setup_call_cleanup(
        assertz(carregando),
        catch(call_with_inference_limit(
                  load_files(user:Arquivo, [encoding(iso_latin_1)]), Limite, R),
              E, registra(E, error, [])),
        retractall(carregando)),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ),
    (   limite(L) -> throw(quorvella_limite(L)) ; true ).

% A limit met inside a directive reaches us as a message: keep it as such.
registra(Termo, _, _) :-
    limite_em(Termo, Limite), !,
    (   limite(_) -> true ; assertz(limite(Limite)) ).
registra(goal_failed(directive, _), warning, _) :-
    source_location(_, Linha),
    problema(error, Linha, _), !.          % the error itself is recorded
registra(Termo, Tipo, Linhas) :-
    linha(Termo, Linha),
    descricao(Termo, Linhas, Texto),
    assertz(problema(Tipo, Linha, Texto)).

limite_em(T, tempo) :- contem(T, quorvella_tempo_esgotado), !.
limite_em(T, L) :- nonvar(T), T = quorvella_limite(L), !.
limite_em(T, pilha) :- nonvar(T), T = error(E, _), nonvar(E), E = resource_error(_).

contem(T, X) :- T == X, !.
contem(T, X) :- compound(T), arg(_, T, A), contem(A, X), !.

linha(error(_, file(_, L, _, _)), L) :- integer(L), !.
linha(error(_, stream(_, L, _, _)), L) :- integer(L), !.
linha(_, L) :- source_location(_, L), !.
linha(_, 0).

descricao(error(syntax_error(E), _), _, T) :- !,
    sintaxe(E, D),
    format(string(T), "erro de sintaxe: ~w", [D]).
descricao(error(permission_error(modify, static_procedure, PI), _), _, T) :- !,
    format(string(T), "o predicado ~q é do sistema e não pode ser redefinido", [PI]).
descricao(error(permission_error(Acao, Tipo, Coisa), _), _, T) :- !,
    format(string(T), "operação não permitida: ~w ~w ~q", [Acao, Tipo, Coisa]).
descricao(error(existence_error(procedure, PI), _), _, T) :- !,
    format(string(T), "o predicado ~q não está definido", [PI]).
descricao(error(instantiation_error, _), _, T) :- !,
    T = "argumentos insuficientemente instanciados".
descricao(error(type_error(Tipo, Valor), _), _, T) :- !,
    format(string(T), "esperava ~w e encontrou ~q", [Tipo, Valor]).
descricao(goal_failed(directive, _:G), _, T) :- !,
    format(string(T), "a diretiva ~q falhou", [G]).
descricao(singletons(_, Nomes), _, T) :- !,
    atomic_list_concat(Nomes, ' ', N),
    format(string(T), "variável que aparece uma só vez: ~w", [N]).
descricao(discontiguous(PI, _), _, T) :- !,
    format(string(T), "as cláusulas de ~q não estão juntas", [PI]).
descricao(quorvella_arvore_ciclica, _, T) :- !,
    T = "uma análise devolveu uma árvore cíclica".
descricao(Termo, [], T) :-
    catch('$messages':translate_message(Termo, Linhas, []), _, fail),
    Linhas \== [], !,
    descricao(Termo, Linhas, T).
descricao(Termo, [], T) :- !,
    format(string(T), "exceção ~q", [Termo]).
descricao(_, Linhas, T) :-
    with_output_to(string(T), print_message_lines(current_output, '', Linhas)).

sintaxe(operator_expected, "operador esperado") :- !.
sintaxe(operator_clash, "conflito de operadores") :- !.
sintaxe(operator_balance, "operadores desequilibrados") :- !.
sintaxe(cannot_start_term, "termo inválido") :- !.
sintaxe(end_of_clause, "fim de cláusula inesperado") :- !.
sintaxe(end_of_clause_expected, "esperava o fim da cláusula") :- !.
sintaxe(end_of_file, "o arquivo termina dentro de uma cláusula") :- !.
sintaxe(end_of_file_in_quoted(_), "o arquivo termina dentro de aspas") :- !.
sintaxe(illegal_number, "número inválido") :- !.
sintaxe(illegal_character, "caractere inválido") :- !.
sintaxe(undefined_char_escape(C), D) :- !,
    format(string(D), "sequência de escape desconhecida ~w", [C]).
sintaxe(E, D) :-
    format(string(D), "~w", [E]).

% problema(-Erro, -Linha, -Texto): the recorded problems in their order.
problema_registrado(Erro, Linha, Texto) :-
    problema(Tipo, Linha, Texto),
    (   Tipo == error -> Erro = 1 ; Erro = 0 ).

descreve(Excecao, Texto) :-
    descricao(Excecao, [], Texto).

define_inicial :-
    current_predicate(user:s/3).

prepara_fatos :-
    dynamic(user:morfo/4),
    dynamic(user:desconhecida/1).

conhece(Palavra) :-
    current_predicate(user:lexico/4),
    \+ \+ user:lexico(Palavra, _, _, _).

afirma(Fato) :-
    assertz(user:Fato).

analisa(Palavras, Limite) :-
    call_with_inference_limit(
        catch(forall(user:s(Arvore, Palavras, []), arvore(Arvore)), quorvella_basta, true),
        Limite, R),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ).

% The words can begin a sentence when some attempt consumes them all and then
% touches the rest of the list, frozen here, to look for more words or to
% end the sentence.
pode_comecar(Prefixo, Limite) :-
    call_with_inference_limit(pode_comecar(Prefixo), Limite, R),
    (   R == inference_limit_exceeded -> throw(quorvella_limite(inferencias)) ; true ).

pode_comecar(Prefixo) :-
    junta(Prefixo, Resto, Lista),
    freeze(Resto, throw(quorvella_mais_palavras)),
    catch(( user:s(_, Lista, []), fail ), quorvella_mais_palavras, true).

junta([], L, L).
junta([X|Xs], L, [X|Ys]) :- junta(Xs, L, Ys).
